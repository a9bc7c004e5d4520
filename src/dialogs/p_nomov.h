#pragma once

#include "dialogs/msgdlg.h"

namespace qdro {

// The message after a board without moves.
class TNoMoveDlg : public TMsgDlg {
public:
  TNoMoveDlg(QWidget* mainWindow, const int& language, const QImage& background);
};

}  // namespace qdro
