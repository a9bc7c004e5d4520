/*
 * Defines the layout of the message after a solved board, a lone OK with a smiling picture, and
 * hands it to TMsgDlg when TDoneDlg is made.
 */
#include "dialogs/p_done.h"

namespace qdro {

namespace {

const TMsgDlgLayout kLayout{
    .LabelName = "Msg",
    .GermanMessage = "Hurra, geschafft!",
    .EnglishMessage = "Hurrah, you did it!",
    .LabelBox = QRect(32, 20, 185, 21),
    .FontPixels = 16,
    .OkPicture = "btn_smile.png",
    .Question = false,
    .StayOnTop = false,
};

}  // namespace

TDoneDlg::TDoneDlg(QWidget* mainWindow, const int& language, const QImage& background)
    : TMsgDlg(mainWindow, language, background, kLayout) {}

}  // namespace qdro
