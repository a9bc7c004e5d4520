/*
 * Builds the four 250 x 125 messages from one table of layouts indexed by TMsgKind. The
 * constructor lays out the frame, label and buttons for a kind. SetTexts fills in the label and,
 * for questions, the Ja/Nein or Yes/No captions in the current language. OK ends the dialog with
 * 1, and a question's second button rejects it. kind_ fixes which row applies for the dialog's
 * whole life.
 */
#include "dialogs/msgdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <array>

#include "platform/fonts.h"

namespace qdro {

namespace {

// What sets one message apart from the others. Texts are UTF-8.
struct TMsgLayout {
  const char* LabelName;  // object name of the message label
  const char* GermanMessage;
  const char* EnglishMessage;
  QRect LabelBox;
  int FontPixels;         // bold Arial
  const char* OkPicture;  // built-in media file
  // A question has "Ja"/"Yes" and "Nein"/"No"; otherwise a lone "OK".
  bool Question;
  bool StayOnTop;
};

// In the order of TMsgKind.
const std::array<TMsgLayout, 4> kLayouts{{
    {"Msg", "Hurra, geschafft!", "Hurrah, you did it!", QRect(32, 20, 185, 21), 16, "btn_smile.png",
     false, false},
    {"Msg", "Leider, das war's wohl!", "Sorry, that was it!", QRect(32, 20, 185, 21), 16,
     "btn_sad.png", false, false},
    {"msg", "Willst Du das Rätsel wirklich aufgeben?", "Do you really want to giveup the puzzle?",
     QRect(40, 13, 169, 37), 15, "btn_door.png", true, false},
    {"msg", "Willst Du das Spiel wirklich beenden?", "Do you really want to end the game?",
     QRect(32, 13, 185, 37), 13, "btn_door.png", true, true},
}};

// The kind's value indexes the table directly, so the rows must stay in the enum's order.
const TMsgLayout& LayoutOf(TMsgKind kind) { return kLayouts[static_cast<std::size_t>(kind)]; }

QString Choose(bool german, const char* de, const char* en) {
  return QString::fromUtf8(german ? de : en);
}

}  // namespace

TMsgDlg::TMsgDlg(QWidget* mainWindow, const int& language, const QImage& background, TMsgKind kind,
                 const TWindowGeometry& geometry)
    : TBackdropDlg(mainWindow, language, background, QSize(250, 125), LayoutOf(kind).StayOnTop,
                   geometry),
      kind_(kind),
      message_(new QLabel(this)) {
  const TMsgLayout& layout = LayoutOf(kind);
  AddFrame(QRect(8, 8, 233, 45));

  message_->setObjectName(QString::fromLatin1(layout.LabelName));
  message_->setGeometry(layout.LabelBox);
  message_->setFont(UiFont(QStringLiteral("Arial"), layout.FontPixels, true));
  message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  message_->setWordWrap(true);

  // A question moves OK left to x 92 so that the cancel button can take x 168, where a lone OK
  // sits.
  ok_ = AddButton(QStringLiteral("OKBtn"), QRect(layout.Question ? 92 : 168, 88, 70, 27),
                  MediaGlyphs(QString::fromLatin1(layout.OkPicture)));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { done(1); });
  if (layout.Question) {
    cancel_ =
        AddButton(QStringLiteral("CancelBtn"), QRect(168, 88, 70, 27),
                  SharpIcon(style()->standardIcon(QStyle::SP_DialogCancelButton), QSize(16, 16)));
    connect(cancel_, &QPushButton::clicked, this, &TMsgDlg::reject);
  } else {
    // A lone OK keeps this fixed caption in both languages.
    ok_->setText(QStringLiteral("OK"));
  }
}

void TMsgDlg::SetTexts() {
  const TMsgLayout& layout = LayoutOf(kind_);
  message_->setText(Choose(German(), layout.GermanMessage, layout.EnglishMessage));
  // Only questions have cancel_, so a lone OK stops here with its constructor caption untouched.
  if (cancel_ == nullptr) return;
  ok_->setText(Choose(German(), "Ja", "Yes"));
  cancel_->setText(Choose(German(), "Nein", "No"));
}

void TMsgDlg::showEvent(QShowEvent* event) {
  TBackdropDlg::showEvent(event);
  // Runs after the base class's handling, so OK takes the focus at every opening.
  ok_->setFocus();
}

}  // namespace qdro
