/*
 * Opens compiled help files in viewer windows, one window per file, and reads every page through a
 * chm-scheme address. HtmlHelpDisplayContext keeps a list of the windows it opened, reuses the one
 * for the same path and otherwise opens the file and builds a new window. The window's browser
 * loads each page and picture from that file through loadResource. Closed windows delete
 * themselves and drop out of the list through their guarded pointers.
 */
#include "help/hhviewer.h"

#include <QAction>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

#include "platform/browser.h"
#include "platform/media.h"

namespace qdro {

namespace {

const QString kScheme = QStringLiteral("chm");

// Guarded pointers turn null when a window deletes itself on close, so the list holds no dangling
// window.
std::vector<QPointer<THelpWindow>>& OpenWindows() {
  static std::vector<QPointer<THelpWindow>> windows;
  return windows;
}

// Pages under /de/ count as German; any other path counts as English.
bool GermanPage(const QUrl& url) { return url.path().startsWith(QStringLiteral("/de/")); }

// The viewer speaks the desktop's language, as a system help viewer would.
QString CannotOpenText(const QString& path) {
  return QLocale::system().language() == QLocale::German
             ? QStringLiteral("Die Hilfedatei \"%1\" fehlt oder ist nicht lesbar.").arg(path)
             : QStringLiteral("The help file \"%1\" is missing or cannot be read.").arg(path);
}

}  // namespace

QUrl HelpPageUrl(const QString& object) {
  QUrl url;
  // The object "/de/rules.htm" gives chm:/de/rules.htm.
  url.setScheme(kScheme);
  url.setPath(object);
  return url;
}

// Takes every page and picture from the help file; nothing is read elsewhere.
class THelpWindow::TChmBrowser : public QTextBrowser {
public:
  TChmBrowser(const QString& path, std::unique_ptr<TChmFile> file, QWidget* parent)
      : QTextBrowser(parent), path_(path), file_(std::move(file)) {
    // Left to itself the browser hands every link of a scheme it does not
    // know, ours included, to the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TChmBrowser::Follow);
  }

  const TChmFile& File() const { return *file_; }

  QVariant loadResource(int type, const QUrl& name) override {
    // Other schemes get nothing, so no outside file or address is loaded.
    if (name.scheme() != kScheme) return {};
    const QByteArray data = file_->Retrieve(name.path());
    // Pictures and style sheets get the raw bytes; only HTML is decoded, as UTF-8.
    if (type != QTextDocument::HtmlResource) return data;
    // A damaged page says so rather than showing blank.
    if (data.isEmpty())
      return QStringLiteral("<p>%1</p>").arg(CannotOpenText(path_).toHtmlEscaped());
    return QString::fromUtf8(data);
  }

private:
  void Follow(const QUrl& link) {
    // Links inside the file stay in the browser and its history; all other links go to
    // OpenWebAddress.
    if (link.scheme() == kScheme)
      setSource(link);
    else
      OpenWebAddress(link.toString());
  }

  QString path_;
  std::unique_ptr<TChmFile> file_;
};

THelpWindow::THelpWindow(const QString& path, std::unique_ptr<TChmFile> file)
    : path_(path), browser_(new TChmBrowser(path, std::move(file), this)) {
  // Deleting on close is what makes this window's entry in OpenWindows turn null.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(MediaPixmap(QStringLiteral("icon32.png"))));
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The action texts stay empty until PageChanged sets them in the page's language.
  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), browser_,
                         &QTextBrowser::backward);
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(), browser_,
                            &QTextBrowser::forward);
  // Home goes to home_, the topic of the last context number that was found.
  homeAction_ = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString(), browser_,
                               [this] { browser_->setSource(HelpPageUrl(home_)); });
  // Both start disabled; after that, the browser's availability signals keep them in step.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::PageChanged);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(browser_);
  resize(700, 600);
}

QTextBrowser* THelpWindow::Browser() const { return browser_; }

void THelpWindow::ShowContext(int context) {
  const QString topic = browser_->File().ContextTopic(static_cast<uint32_t>(context));
  // An unknown context number shows a note instead of a page and leaves home_ unchanged.
  if (topic.isEmpty()) {
    browser_->setHtml(
        QStringLiteral("<p>Topic %1 is not in %2.</p>").arg(context).arg(path_.toHtmlEscaped()));
    return;
  }
  // Set before navigating, so the home action leads back to this topic.
  home_ = topic;
  browser_->setSource(HelpPageUrl(topic));
}

void THelpWindow::PageChanged(const QUrl& page) {
  const bool german = GermanPage(page);
  back_->setText(german ? QStringLiteral("Zurück") : QStringLiteral("Back"));
  forward_->setText(german ? QStringLiteral("Vor") : QStringLiteral("Forward"));
  homeAction_->setText(german ? QStringLiteral("Inhalt") : QStringLiteral("Contents"));
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? QStringLiteral("Quadrillo") : title);
}

QWidget* HtmlHelpDisplayContext(const QString& path, int context) {
  auto& windows = OpenWindows();
  // Drops windows that have been closed since the last call.
  std::erase_if(windows, [](const QPointer<THelpWindow>& w) { return w.isNull(); });
  THelpWindow* window = nullptr;
  // Reuses the window that shows this file; if several do, the last one in the list.
  for (const auto& w : windows)
    if (w->Path() == path) window = w;
  if (window == nullptr) {
    auto file = TChmFile::Open(path);
    if (!file) {
      QMessageBox::warning(nullptr, QStringLiteral("Quadrillo"), CannotOpenText(path));
      return nullptr;
    }
    window = new THelpWindow(path, std::move(file));
    windows.emplace_back(window);
  }
  window->ShowContext(context);
  window->show();
  return window;
}

void HtmlHelpCloseAll() {
  for (const auto& w : OpenWindows())
    if (w) w->close();
  // Each living window deletes itself on close; clearing the list then drops the nulls left
  // behind.
  OpenWindows().clear();
}

}  // namespace qdro
