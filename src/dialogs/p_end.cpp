/*
 * Defines the layout of the question before the program closes, with two answer buttons, a door
 * picture on the first and a window kept above others, and passes it to TMsgDlg.
 */
#include "dialogs/p_end.h"

namespace qdro {

namespace {

const TMsgDlgLayout kLayout{
    .LabelName = "msg",
    .GermanMessage = "Willst Du das Spiel wirklich beenden?",
    .EnglishMessage = "Do you really want to end the game?",
    .LabelBox = QRect(32, 13, 185, 37),
    .FontPixels = 13,
    .OkPicture = "btn_door.png",
    .Question = true,
    .StayOnTop = true,
};

}  // namespace

TEndGameDlg::TEndGameDlg(QWidget* mainWindow, const int& language, const QImage& background)
    : TMsgDlg(mainWindow, language, background, kLayout) {}

}  // namespace qdro
