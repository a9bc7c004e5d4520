/*
 * Builds the language dialog from a sunken bevel, the main window's icon and two flag buttons.
 * Each button writes the choice into the caller's language variable before closing with 1. The
 * captions are fixed, so nothing here changes with the language.
 */
#include "dialogs/tongdlg.h"

#include <QFrame>
#include <QPushButton>

namespace qdro {

TTongueDlg::TTongueDlg(QWidget* mainWindow, int& language, const QIcon& icon,
                       const TWindowGeometry& geometry)
    : TGameDlg(mainWindow, language, QSize(320, 91),
               Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
               TCentring::OnClient, geometry),
      Language(language) {
  setWindowTitle(QStringLiteral("Quadrillo V1.2"));
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setGeometry(8, 8, 305, 77);
  PictureLabel(this, QStringLiteral("Image4"), QRect(28, 28, 37, 37),
               icon.pixmap(QSize(32, 32), 1.0));
  // Made in tab order: English first.
  EnglishBtn = AddButton(QStringLiteral("EnglishBtn"), QRect(84, 16, 221, 27),
                         MediaGlyphs(QStringLiteral("flags_en.png")));
  EnglishBtn->setText(QStringLiteral("I speak english."));
  connect(EnglishBtn, &QPushButton::clicked, this, &TTongueDlg::EnglishBtnClick);
  QPushButton* german = AddButton(QStringLiteral("GermanBtn"), QRect(84, 48, 221, 27),
                                  MediaGlyphs(QStringLiteral("flags_de.png")));
  german->setText(QStringLiteral("Ich spreche deutsch."));
  connect(german, &QPushButton::clicked, this, &TTongueDlg::GermanBtnClick);
}

void TTongueDlg::showEvent(QShowEvent* event) {
  // TGameDlg places the dialog first, and the focus then goes back to English each time.
  TGameDlg::showEvent(event);
  // Also after German was clicked last time.
  EnglishBtn->setFocus();
}

void TTongueDlg::EnglishBtnClick() {
  // The value is written through the reference, so once the dialog closes the caller's variable
  // holds 0 for English or 1 for German.
  Language = 0;
  done(1);
}

void TTongueDlg::GermanBtnClick() {
  Language = 1;
  done(1);
}

}  // namespace qdro
