#include "dialogs/backdropdlg.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/fonts.h"

namespace qdro {

TBackdropDlg::TBackdropDlg(QWidget* mainWindow, const int& language, const QImage& background,
                           QSize clientSize, bool stayOnTop)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint |
                              (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags())),
      mainWindow_(mainWindow),
      language_(language),
      background_(background) {
  setFixedSize(clientSize);
  AddFrame(rect());
}

int TBackdropDlg::exec() { return QDialog::exec() == 1 ? 1 : 2; }

void TBackdropDlg::reject() { done(2); }

void TBackdropDlg::AddFrame(const QRect& box) { frames_.push_back(box); }

QPushButton* TBackdropDlg::AddButton(const QString& name, const QRect& box, const QIcon& picture) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  button->setGeometry(box);
  button->setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
  button->setIcon(picture);
  const QList<QSize> sizes = picture.availableSizes();
  if (!sizes.isEmpty()) button->setIconSize(sizes.first());
  return button;
}

void TBackdropDlg::showEvent(QShowEvent* event) {
  // Placed before it first appears, so it never flashes at an old position.
  PlaceAndSetTexts();
  QDialog::showEvent(event);
}

void TBackdropDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) PlaceAndSetTexts();
  QDialog::changeEvent(event);
}

void TBackdropDlg::PlaceAndSetTexts() {
  const QRect outer = mainWindow_ != nullptr ? mainWindow_->frameGeometry() : screen()->geometry();
  move(outer.left() + (outer.width() - width()) / 2, outer.top() + (outer.height() - height()) / 2);
  SetTexts();
}

void TBackdropDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!background_.isNull()) {
    // The lower left part of the picture, pixel for pixel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), background_, QRect(QPoint(0, background_.height() - height()), size()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  for (const QRect& box : frames_) painter.drawRect(box.adjusted(0, 0, -1, -1));
}

}  // namespace qdro
