#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "dialogs/gamedlg.h"

namespace qdro {

// What the game's borderless dialogs share: the lower part of the dialog
// picture as background, outline frames drawn on it, and placement centred
// over the main window's outer rectangle.
class TBackdropDlg : public TGameDlg {
  Q_OBJECT

protected:
  // A null background leaves the plain window colour.
  TBackdropDlg(QWidget* mainWindow, const int& language, const QImage& background, QSize clientSize,
               bool stayOnTop = false, const TWindowGeometry& geometry = DesktopGeometry());

  // A 1-pixel black outline around the given client rectangle.
  void AddFrame(const QRect& box);

  void paintEvent(QPaintEvent* event) override;

private:
  QImage background_;
  std::vector<QRect> frames_;
};

}  // namespace qdro
