#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <vector>

#include "shell/controls.h"  // MediaGlyphs, for the dialogs' buttons

class QPushButton;

namespace qdro {

// What the game's borderless dialogs share: a fixed client size, the lower
// part of the dialog picture as background, outline frames drawn on it, and
// placement centred over the main window's outer rectangle. Placement and
// texts are redone whenever the dialog is shown or activated, so a moved main
// window or a changed language shows at the next opening.
class TBackdropDlg : public QDialog {
  Q_OBJECT

public:
  // 1 when the OK button closed the dialog; 2 for the cancel button, Esc and
  // any other way of closing it.
  int exec() override;
  void reject() override;

protected:
  // mainWindow may be null (the dialog then centres on its screen); language
  // is read at every showing (1 German, anything else English); a null
  // background leaves the plain window colour.
  TBackdropDlg(QWidget* mainWindow, const int& language, const QImage& background, QSize clientSize,
               bool stayOnTop = false);

  bool German() const { return language_ == 1; }
  // A 1-pixel black outline around the given client rectangle.
  void AddFrame(const QRect& box);
  // A picture button with the dialogs' button font; the caller connects it.
  QPushButton* AddButton(const QString& name, const QRect& box, const QIcon& picture);
  // Sets every text in the current language.
  virtual void SetTexts() = 0;

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void PlaceAndSetTexts();

  QWidget* mainWindow_;
  const int& language_;
  QImage background_;
  std::vector<QRect> frames_;
};

}  // namespace qdro
