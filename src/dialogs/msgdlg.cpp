#include "dialogs/msgdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/fonts.h"

namespace qdro {

namespace {

QString Choose(bool german, const char* de, const char* en) { return QString::fromUtf8(german ? de : en); }

}  // namespace

TMsgDlg::TMsgDlg(QWidget* mainWindow, const int& language, const QImage& background,
                 const TMsgDlgLayout& layout)
    : TBackdropDlg(mainWindow, language, background, QSize(250, 125), layout.StayOnTop),
      layout_(layout),
      message_(new QLabel(this)) {
  setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
  AddFrame(QRect(8, 8, 233, 45));

  message_->setObjectName(QString::fromLatin1(layout.LabelName));
  message_->setGeometry(layout.LabelBox);
  message_->setFont(UiFont(QStringLiteral("Arial"), layout.FontPixels, true));
  message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  message_->setWordWrap(true);

  ok_ = AddButton(QStringLiteral("OKBtn"), QRect(layout.Question ? 92 : 168, 88, 70, 27),
                  MediaGlyphs(QString::fromLatin1(layout.OkPicture)));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { done(1); });
  if (layout.Question) {
    cancel_ = AddButton(QStringLiteral("CancelBtn"), QRect(168, 88, 70, 27),
                        style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(cancel_, &QPushButton::clicked, this, &TMsgDlg::reject);
  } else {
    ok_->setText(QStringLiteral("OK"));
  }
}

void TMsgDlg::SetTexts() {
  message_->setText(Choose(German(), layout_.GermanMessage, layout_.EnglishMessage));
  if (cancel_ == nullptr) return;
  ok_->setText(Choose(German(), "Ja", "Yes"));
  cancel_->setText(Choose(German(), "Nein", "No"));
}

void TMsgDlg::showEvent(QShowEvent* event) {
  TBackdropDlg::showEvent(event);
  ok_->setFocus();
}

}  // namespace qdro
