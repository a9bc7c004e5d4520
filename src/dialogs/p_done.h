#pragma once

#include "dialogs/msgdlg.h"

namespace qdro {

// The message after a solved board.
class TDoneDlg : public TMsgDlg {
public:
  TDoneDlg(QWidget* mainWindow, const int& language, const QImage& background);
};

}  // namespace qdro
