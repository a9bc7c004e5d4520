/*
 * Defines the layout of the question before a board in play is given up, with two answer buttons
 * and a door picture and not kept on top, and TNewGameDlg passes it to TMsgDlg.
 */
#include "dialogs/p_new.h"

namespace qdro {

namespace {

const TMsgDlgLayout kLayout{
    .LabelName = "msg",
    .GermanMessage = "Willst Du das Rätsel wirklich aufgeben?",
    .EnglishMessage = "Do you really want to giveup the puzzle?",
    .LabelBox = QRect(40, 13, 169, 37),
    .FontPixels = 15,
    .OkPicture = "btn_door.png",
    .Question = true,
    .StayOnTop = false,
};

}  // namespace

TNewGameDlg::TNewGameDlg(QWidget* mainWindow, const int& language, const QImage& background)
    : TMsgDlg(mainWindow, language, background, kLayout) {}

}  // namespace qdro
