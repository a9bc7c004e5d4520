#pragma once

#include "dialogs/msgdlg.h"

namespace qdro {

// Asks before a board in play is replaced: 1 go ahead, 2 keep the board.
class TNewGameDlg : public TMsgDlg {
public:
  TNewGameDlg(QWidget* mainWindow, const int& language, const QImage& background);
};

}  // namespace qdro
