#include "help/hhviewer.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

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

  void aContextTheFileLacksStillOpensTheWindow() {
    auto* window = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(kHelpFile, 77));
    QVERIFY(window);
    QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("77")));
  }
};

QTEST_MAIN(ViewerTest)
#include "viewer_test.moc"
