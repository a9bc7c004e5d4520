#include "help/hhviewer.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "damagedchm.h"
#include "oddfiles.h"

using namespace qdro;

namespace {

const QString kHelpFile = QStringLiteral(QDRO_HELP_FILE);

// The text of the next message box, which is closed once read.
void ReadNextMessage(QString* text) {
  QTimer::singleShot(0, [text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return ReadNextMessage(text);
    *text = box->text();
    box->accept();
  });
}

// Every picture of the page the browser shows, as the browser loaded it.
QList<QImage> PagePictures(QTextBrowser& browser) {
  QList<QImage> pictures;
  QTextDocument* doc = browser.document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QUrl name(format.toImageFormat().name());
      pictures.append(doc->resource(QTextDocument::ImageResource, browser.source().resolved(name))
                          .value<QImage>());
    }
  return pictures;
}

QStringList ActionTexts(QWidget& window) {
  QStringList texts;
  for (const QAction* action : window.findChildren<QAction*>()) texts.append(action->text());
  return texts;
}

}  // namespace

class ViewerTest : public QObject {
  Q_OBJECT

private slots:
  void cleanup() { HtmlHelpCloseAll(); }

  void opensEachLanguageAtItsStartPageInOneWindow() {
    auto* german = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(kHelpFile, 1));
    QVERIFY(german);
    QVERIFY(german->isVisible());
    QCOMPARE(german->Browser()->source().path(), QStringLiteral("/de/index.html"));
    QVERIFY(german->Browser()->toPlainText().contains(QStringLiteral("Quadrillo")));
    QCOMPARE(german->windowTitle(), QStringLiteral("Quadrillo – Hilfe"));
    QVERIFY(ActionTexts(*german).contains(QStringLiteral("Zurück")));
    QWidget* english = HtmlHelpDisplayContext(kHelpFile, 2);
    QCOMPARE(english, german);
    QCOMPARE(german->Browser()->source().path(), QStringLiteral("/en/index.html"));
    QCOMPARE(german->windowTitle(), QStringLiteral("Quadrillo – Help"));
    QVERIFY(ActionTexts(*german).contains(QStringLiteral("Back")));
  }

  void picturesShowAndLinksGoBackAndForth() {
    auto* window = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(kHelpFile, 2));
    QVERIFY(window);
    QTextBrowser& browser = *window->Browser();
    browser.setSource(browser.source().resolved(QUrl(QStringLiteral("devazo.html"))));
    QCOMPARE(browser.source().path(), QStringLiteral("/en/devazo.html"));
    const QList<QImage> pictures = PagePictures(browser);
    QVERIFY(!pictures.isEmpty());
    for (const QImage& picture : pictures) QVERIFY(!picture.isNull());
    QVERIFY(browser.isBackwardAvailable());
    browser.backward();
    QCOMPARE(browser.source().path(), QStringLiteral("/en/index.html"));
    browser.forward();
    QCOMPARE(browser.source().path(), QStringLiteral("/en/devazo.html"));
  }

  void closeAllClosesEveryWindow() {
    QPointer<QWidget> window = HtmlHelpDisplayContext(kHelpFile, 1);
    QVERIFY(window);
    HtmlHelpCloseAll();
    QTRY_VERIFY(window.isNull());
    // A new request after closing opens a fresh window.
    QPointer<QWidget> again = HtmlHelpDisplayContext(kHelpFile, 1);
    QVERIFY(again && again->isVisible());
  }

  void aMissingOrBrokenFileIsNamedInAMessage() {
    const QString missing = QStringLiteral("/nonexistent/qdro.chm");
    QString text;
    ReadNextMessage(&text);
    QCOMPARE(HtmlHelpDisplayContext(missing, 1), nullptr);
    QVERIFY2(text.contains(missing), qPrintable(text));

    const QString broken = QCoreApplication::applicationFilePath();
    ReadNextMessage(&text);
    QCOMPARE(HtmlHelpDisplayContext(broken, 2), nullptr);
    QVERIFY2(text.contains(broken), qPrintable(text));
  }

  // A FIFO under the help file's name is no help file: the request returns
  // with the message (it would block for ever on the open), and the game goes on.
  void aFifoIsAMissingFile() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("qdro.chm"));
    QVERIFY(test::MakeFifo(fifo));
    QString text;
    ReadNextMessage(&text);
    QCOMPARE(HtmlHelpDisplayContext(fifo, 1), nullptr);
    QVERIFY2(text.contains(fifo), qPrintable(text));
  }

  // A page the file cannot give whole says so in the window, which stays usable.
  void aDamagedPageShowsTheMissingHelpMessage() {
    QFile original(kHelpFile);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qdro.chm"));
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(test::WithObjectLength(original.readAll(), "/en/index.html", quint64{1} << 40));
    damaged.close();
    auto* window = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(path, 2));
    QVERIFY(window);
    const QString text = window->Browser()->toPlainText();
    QVERIFY2(text.contains(path), qPrintable(text));
    window->Browser()->setSource(HelpPageUrl(QStringLiteral("/en/devazo.html")));
    QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("DEVAZO")));
  }

  void aContextTheFileLacksStillOpensTheWindow() {
    auto* window = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(kHelpFile, 77));
    QVERIFY(window);
    QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("77")));
  }
};

QTEST_MAIN(ViewerTest)
#include "viewer_test.moc"
