#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include <memory>

#include "platform/chmfile.h"

namespace qdro {

// One help window: the pages of a compiled help file with back, forward and a
// way home to the page it was opened at.
class THelpWindow : public QWidget {
  Q_OBJECT
public:
  THelpWindow(const QString& path, std::unique_ptr<TChmFile> file);

  // Shows the page the file maps the context number to.
  void ShowContext(int context);
  const QString& Path() const { return path_; }
  QTextBrowser* Browser() const;

private:
  class TChmBrowser;
  // The window speaks the language of the page it shows.
  void PageChanged(const QUrl& page);

  QString path_;
  QString home_;
  TChmBrowser* browser_;
  QAction* back_;
  QAction* forward_;
  QAction* homeAction_;
};

// Opens the help file at the page of the context number, in the window that
// shows this file already or in a new one; null, after a message naming the
// file, when it cannot be read.
QWidget* HtmlHelpDisplayContext(const QString& path, int context);
// Closes every help window opened so far.
void HtmlHelpCloseAll();

// The address a page of the help file has in the viewer.
QUrl HelpPageUrl(const QString& object);

}  // namespace qdro
