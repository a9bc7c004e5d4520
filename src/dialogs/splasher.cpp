/*
 * Shows the title picture in a frameless 200 x 150 dialog above other windows, centred on its
 * screen each time it is shown. The timer started in the constructor and a click released inside
 * the dialog both lead to Click. Click accepts only while the dialog is visible.
 */
#include "dialogs/splasher.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "dialogs/gamedlg.h"
#include "dialogs/placement.h"
#include "platform/media.h"

namespace qdro {

TSplash::TSplash(QWidget* mainWindow, std::unique_ptr<TRepeatingTimer> timer1)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow),
      timer1_(std::move(timer1)) {
  setFixedSize(200, 150);
  // The picture passes clicks on to the window.
  PictureLabel(this, QStringLiteral("Image1"), QRect(0, 0, 201, 151),
               MediaPixmap(QStringLiteral("title.png")))
      ->setAttribute(Qt::WA_TransparentForMouseEvents);
  timer1_->Start(std::chrono::milliseconds(3000), [this] { Click(); });
}

void TSplash::Click() {
  // Later ticks of the repeating timer find the dialog hidden and so do nothing.
  if (isVisible()) accept();
}

void TSplash::showEvent(QShowEvent* event) {
  const QScreen* where = mainWindow_ != nullptr ? mainWindow_->screen() : screen();
  MoveOuterTo(*this, CentreOnOuter(where->geometry(), size()), DesktopGeometry());
  QDialog::showEvent(event);
}

void TSplash::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TSplash::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) Click();
}

}  // namespace qdro
