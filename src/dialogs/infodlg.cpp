/*
 * Builds the info dialog at fixed pixel positions: a sunken bevel, the logo, the program name and
 * version, the given icon, and two buttons. SetTexts fills the language-dependent texts on every
 * showing. The language button runs chooseLanguage_, updates this dialog's own texts at once, then
 * runs changeMessages_. OK ends the dialog with 1.
 */
#include "dialogs/infodlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/media.h"
#include "shell/texts.h"

namespace qdro {

namespace {

QLabel* TextLabel(QWidget* parent, const QString& name, const QRect& box, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(box);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TInfoDialog::TInfoDialog(QWidget* mainWindow, const int& language, const QIcon& icon,
                         std::function<void()> chooseLanguage, std::function<void()> changeMessages,
                         const TWindowGeometry& geometry)
    : TGameDlg(mainWindow, language, QSize(309, 322),
               Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
               TCentring::OnClient, geometry),
      chooseLanguage_(std::move(chooseLanguage)),
      changeMessages_(std::move(changeMessages)) {
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setGeometry(4, 4, 301, 197);
  PictureLabel(this, QStringLiteral("Image1"), QRect(8, 8, 101, 77),
               MediaPixmap(QStringLiteral("logo.png")));
  TextLabel(this, QStringLiteral("progname"), QRect(112, 8, 189, 25), QStringLiteral("Quadrillo"))
      ->setFont(UiFont(QStringLiteral("Arial"), 19, true));
  TextLabel(this, QStringLiteral("version"), QRect(112, 32, 189, 13),
            QStringLiteral("Version  V1.2"));
  // The icon is rendered at 32×32 and pixel ratio 1, then shown unscaled in the top left of a
  // 37×37 box.
  PictureLabel(this, QStringLiteral("Image4"), QRect(36, 96, 37, 37),
               icon.pixmap(QSize(32, 32), 1.0));

  TongBtn = AddButton(QStringLiteral("TongBtn"), QRect(120, 290, 89, 27),
                      MediaGlyphs(QStringLiteral("btn_lips.png")));
  connect(TongBtn, &QPushButton::clicked, this, &TInfoDialog::TongBtnClick);
  // The strip holds two glyphs: the normal look, then the disabled look.
  OKBtn = AddButton(QStringLiteral("OKBtn"), QRect(216, 290, 89, 27),
                    MediaGlyphs(QStringLiteral("btn_tick.png"), 2));
  OKBtn->setText(QStringLiteral("OK"));
  OKBtn->setDefault(true);
  // done(1) makes exec return 1.
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
}

void TInfoDialog::showEvent(QShowEvent* event) {
  // The base places the dialog and sets its texts first; focus then goes to OK.
  TGameDlg::showEvent(event);
  OKBtn->setFocus();
}

void TInfoDialog::SetTexts() {
  setWindowTitle(German() ? QStringLiteral("Info über ...") : QStringLiteral("Info about ..."));
  TongBtn->setText(German() ? QStringLiteral("Sprache") : QStringLiteral("Tongue"));
  // AccessibleName takes 1 for German and 0 otherwise.
  TongBtn->setAccessibleName(AccessibleName(TName::Language, German() ? 1 : 0));
}

void TInfoDialog::TongBtnClick() {
  // The language must change before SetTexts reads German(), or the old texts would stay.
  chooseLanguage_();
  SetTexts();
  changeMessages_();
}

}  // namespace qdro
