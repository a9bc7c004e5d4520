/*
 * Paints the borderless dialogs: the bottom-left window-sized part of the picture is copied
 * unblended, then a black edge is drawn for each recorded frame. The first frame, the whole client
 * area, is added in the constructor.
 */
#include "dialogs/backdropdlg.h"

#include <QPainter>

#include "shell/controls.h"

namespace qdro {

TBackdropDlg::TBackdropDlg(QWidget* mainWindow, const int& language, const QImage& background,
                           QSize clientSize, bool stayOnTop, const TWindowGeometry& geometry)
    : TGameDlg(mainWindow, language, clientSize,
               Qt::FramelessWindowHint | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()),
               TCentring::OnOuter, geometry),
      background_(background) {
  AddFrame(rect());
}

void TBackdropDlg::AddFrame(const QRect& box) { frames_.push_back(box); }

void TBackdropDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!background_.isNull()) {
    // The lower left part of the picture, pixel for pixel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // With a 400-high picture under a 300-high dialog, rows 100–399 are shown.
    painter.drawImage(QPoint(0, 0), background_,
                      QRect(QPoint(0, background_.height() - height()), size()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  for (const QRect& box : frames_) DrawEdge(painter, box, Qt::black, Qt::black);
}

}  // namespace qdro
