#pragma once

#include "dialogs/msgdlg.h"

namespace qdro {

// Asks before the program closes: 1 close, 2 go on. Stays above every other window.
class TEndGameDlg : public TMsgDlg {
public:
  TEndGameDlg(QWidget* mainWindow, const int& language, const QImage& background);
};

}  // namespace qdro
