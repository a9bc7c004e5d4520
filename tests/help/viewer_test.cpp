#include "help/hhviewer.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QQueue>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "platform/chmfile.h"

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

// The help at a context as the help button opens it, once its window is
// active; null when it is not.
THelpWindow* OpenActive(int context) {
  auto* window = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(kHelpFile, context));
  return window != nullptr && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// One link of the shown page: its target as written and a character inside it.
struct TLink {
  QString Href;
  int Position;
};

// Every link of the page once, in the order of the text.
QList<TLink> PageLinks(QTextBrowser& browser) {
  QList<TLink> links;
  QSet<QString> seen;
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QString href = fragment.charFormat().anchorHref();
      if (href.isEmpty() || seen.contains(href)) continue;
      seen.insert(href);
      links.append({href, fragment.position() + fragment.length() / 2});
    }
  return links;
}

// Scrolls the link's character into view and gives the middle of it, in the
// window, from the document's layout.
QPoint LinkPoint(THelpWindow& window, int position) {
  QTextBrowser& browser = *window.Browser();
  QTextCursor cursor(browser.document());
  cursor.setPosition(position);
  browser.setTextCursor(cursor);
  browser.ensureCursorVisible();
  const QRect before = browser.cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect after = browser.cursorRect(cursor);
  const int x = after.top() == before.top() ? (before.x() + after.x()) / 2 : before.x() + 2;
  return browser.viewport()->mapTo(&window, QPoint(x, before.center().y()));
}

// Clicks the link with the mouse through the window, as a player does.
void ClickLink(THelpWindow& window, const TLink& link) {
  const QPoint at = LinkPoint(window, link.Position);
  QTextBrowser& browser = *window.Browser();
  QCOMPARE(browser.anchorAt(browser.viewport()->mapFrom(&window, at)), link.Href);
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

void ClickToolButton(THelpWindow& window, const QString& text) {
  for (QToolButton* button : window.findChildren<QToolButton*>()) {
    if (button->defaultAction() == nullptr || button->defaultAction()->text() != text) continue;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&window, button->rect().center()));
    return;
  }
  QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

// The link the keyboard has selected in the browser, if any.
QString SelectedLink(QTextBrowser& browser) {
  const QTextCursor selection = browser.textCursor();
  if (!selection.hasSelection()) return {};
  QTextCursor inside(browser.document());
  inside.setPosition(selection.selectionStart() + 1);
  return inside.charFormat().anchorHref();
}

}  // namespace

// Takes every address the program hands to the desktop, so none leaves the test.
class TDesktop : public QObject {
  Q_OBJECT

public:
  TDesktop() {
    for (const QString& scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~TDesktop() override {
    for (const QString& scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  QList<QUrl> Opened;

public slots:
  void Open(const QUrl& url) { Opened.append(url); }

private:
  const QStringList kSchemes{QStringLiteral("chm"), QStringLiteral("http"), QStringLiteral("https"),
                             QStringLiteral("mailto"), QStringLiteral("file")};
};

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

  // On the English start page as the help button opens it, a clicked link
  // shows its page in the window, and Back returns.
  void aClickedLinkOpensInTheWindow() {
    TDesktop desktop;
    THelpWindow* window = OpenActive(2);
    QVERIFY(window);
    QTextBrowser& browser = *window->Browser();
    const QUrl start = browser.source();
    const QList<TLink> links = PageLinks(browser);
    const auto devazo = std::find_if(links.cbegin(), links.cend(),
                                     [](const TLink& l) { return l.Href == "devazo.html"; });
    QVERIFY(devazo != links.cend());
    ClickLink(*window, *devazo);
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE(browser.source().path(), QStringLiteral("/en/devazo.html"));
    QVERIFY(browser.toPlainText().contains(QStringLiteral("rolling ball")));
    ClickToolButton(*window, QStringLiteral("Back"));
    QTRY_COMPARE(browser.source(), start);
    QCOMPARE(desktop.Opened, QList<QUrl>());
  }

  // Tab passes the link back to this very page and stops at the next one,
  // which Enter opens in the window.
  void aLinkTakenWithTabAndEnterOpensInTheWindow() {
    TDesktop desktop;
    THelpWindow* window = OpenActive(2);
    QVERIFY(window);
    QTextBrowser& browser = *window->Browser();
    const QUrl start = browser.source();
    QString selected;
    for (int tabs = 0; tabs < 10; ++tabs) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
      selected = SelectedLink(browser);
      if (!selected.isEmpty() && start.resolved(selected) != start) break;
    }
    QVERIFY(!selected.isEmpty());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(browser.source(), start.resolved(selected));
    QCOMPARE(desktop.Opened, QList<QUrl>());
  }

  // From both start pages, every link of every page reached is clicked: each
  // shows a page of the help file, and together they reach every page in it.
  void everyLinkLeadsToAPageOfTheFile() {
    TDesktop desktop;
    THelpWindow* window = OpenActive(1);
    QVERIFY(window);
    QTextBrowser& browser = *window->Browser();
    const auto file = TChmFile::Open(kHelpFile);
    QQueue<QUrl> pending;
    pending.enqueue(browser.source());
    pending.enqueue(HelpPageUrl(file->ContextTopic(2)));
    QSet<QString> reached{pending[0].path(), pending[1].path()};
    while (!pending.isEmpty()) {
      const QUrl page = pending.dequeue();
      browser.setSource(page);
      for (const TLink& link : PageLinks(browser)) {
        browser.setSource(page);
        const QUrl target = page.resolved(link.Href);
        ClickLink(*window, link);
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(browser.source(), target);
        QVERIFY2(file->Contains(target.path()), qPrintable(target.toString()));
        QVERIFY(!browser.toPlainText().trimmed().isEmpty());
        if (reached.contains(target.path())) continue;
        reached.insert(target.path());
        pending.enqueue(target.adjusted(QUrl::RemoveFragment));
      }
    }
    QCOMPARE(desktop.Opened, QList<QUrl>());
    for (const QString& object : file->Objects())
      if (object.endsWith(QStringLiteral(".html")))
        QVERIFY2(reached.contains(object), qPrintable(object));
  }

  // Addresses outside the help file are the desktop's to open.
  void linksToTheWebGoToTheDesktop() {
    TDesktop desktop;
    THelpWindow* window = OpenActive(2);
    QVERIFY(window);
    QTextBrowser& browser = *window->Browser();
    browser.setHtml(
        QStringLiteral("<p><a href=\"https://example.org/\">site</a> "
                       "<a href=\"mailto:someone@example.org\">mail</a></p>"));
    for (const TLink& link : PageLinks(browser)) ClickLink(*window, link);
    QTRY_COMPARE(desktop.Opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/")),
                                              QUrl(QStringLiteral("mailto:someone@example.org"))}));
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
