#pragma once

#include <QDialog>
#include <QIcon>
#include <QRect>

#include "dialogs/placement.h"

class QLabel;
class QPushButton;

namespace qdro {

// A picture from the built-in media (":/media/<file>") as a button icon, with a
// few transparent columns on its right that keep the caption off it. With two
// glyphs the picture holds them side by side: the normal look, then the
// disabled look. A missing picture gives a null icon.
QIcon MediaGlyphs(const QString& file, int glyphs = 1);

// An icon of the style as a picture of the given size that a scaled screen
// shows pixel for pixel, as it does the game's own glyphs.
QIcon SharpIcon(const QIcon& icon, QSize size);

// A picture shown unscaled from the top left corner of its box, as a picture
// control does (on a scaled screen each pixel a sharp block); the parts
// outside the box are cut off.
QLabel* PictureLabel(QWidget* parent, const QString& name, const QRect& box,
                     const QPixmap& picture);

// What every modal window of the game shares: a fixed client size, the game's
// own colours, modal results 1 and 2, and placement over the main window (and
// the texts of the current language) redone whenever it is shown or activated,
// so a moved main window or a changed language shows at the next opening.
class TGameDlg : public QDialog {
  Q_OBJECT

public:
  // 1 when the dialog was closed with result 1 (an OK-like button); 2 for
  // cancel, Esc, the close box and any other way of closing it.
  int exec() override;
  void reject() override;

protected:
  enum class TCentring {
    // Its own client size centred on the main window's outer rectangle.
    OnOuter,
    // Its outer size centred across the main window's outer width and, measured
    // up from the main window's lower edge, on its client height.
    OnClient,
  };

  // mainWindow may be null (the dialog then centres on its screen); language is
  // read at every showing (1 German, anything else English); geometry tells the
  // frames of the main window and of the dialog.
  TGameDlg(QWidget* mainWindow, const int& language, QSize clientSize, Qt::WindowFlags flags,
           TCentring centring, const TWindowGeometry& geometry);

  bool German() const { return language_ == 1; }
  // A picture button in the dialogs' button font; the caller connects it.
  QPushButton* AddButton(const QString& name, const QRect& box, const QIcon& picture);
  // Sets every text in the current language.
  virtual void SetTexts() {}

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void PlaceAndSetTexts();

  QWidget* mainWindow_;
  const int& language_;
  const TCentring centring_;
  const TWindowGeometry& geometry_;
};

}  // namespace qdro
