/*
 * Defines the layout of the message after a board without moves, a lone OK with a sad picture, and
 * hands it to TMsgDlg when TNoMoveDlg is made.
 */
#include "dialogs/p_nomov.h"

namespace qdro {

namespace {

const TMsgDlgLayout kLayout{
    .LabelName = "Msg",
    .GermanMessage = "Leider, das war's wohl!",
    .EnglishMessage = "Sorry, that was it!",
    .LabelBox = QRect(32, 20, 185, 21),
    .FontPixels = 16,
    .OkPicture = "btn_sad.png",
    .Question = false,
    .StayOnTop = false,
};

}  // namespace

TNoMoveDlg::TNoMoveDlg(QWidget* mainWindow, const int& language, const QImage& background)
    : TMsgDlg(mainWindow, language, background, kLayout) {}

}  // namespace qdro
