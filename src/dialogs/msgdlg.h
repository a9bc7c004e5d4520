#pragma once

#include <QRect>

#include "dialogs/backdropdlg.h"

class QLabel;
class QPushButton;

namespace qdro {

// What sets one message dialog apart from the others. Texts are UTF-8.
struct TMsgDlgLayout {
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

// A 250 x 125 message with an OK button ("OKBtn", result 1) and, for
// questions, a cancel button ("CancelBtn", result 2, also Esc). Enter presses
// OK, which has the focus when the dialog opens.
class TMsgDlg : public TBackdropDlg {
  Q_OBJECT

public:
  TMsgDlg(QWidget* mainWindow, const int& language, const QImage& background, const TMsgDlgLayout& layout);

protected:
  void SetTexts() override;
  void showEvent(QShowEvent* event) override;

private:
  const TMsgDlgLayout layout_;
  QLabel* message_;
  QPushButton* ok_;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qdro
