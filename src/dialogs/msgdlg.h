#pragma once

#include "dialogs/backdropdlg.h"

class QLabel;
class QPushButton;

namespace qdro {

// The four messages, each a row of one table of layouts.
enum class TMsgKind { Done, NoMove, NewGame, EndGame };

// A 250 x 125 message with an OK button ("OKBtn", result 1) and, for the two
// questions, a cancel button ("CancelBtn", result 2, also Esc). Enter presses
// OK, which has the focus when the dialog opens.
class TMsgDlg : public TBackdropDlg {
  Q_OBJECT

public:
  TMsgDlg(QWidget* mainWindow, const int& language, const QImage& background, TMsgKind kind,
          const TWindowGeometry& geometry = DesktopGeometry());

protected:
  void SetTexts() override;
  void showEvent(QShowEvent* event) override;

private:
  const TMsgKind kind_;
  QLabel* message_;
  QPushButton* ok_;
  QPushButton* cancel_ = nullptr;
};

// One class per message, as the callers know them.
template <TMsgKind Kind>
class TMsgDlgOf : public TMsgDlg {
public:
  TMsgDlgOf(QWidget* mainWindow, const int& language, const QImage& background,
            const TWindowGeometry& geometry = DesktopGeometry())
      : TMsgDlg(mainWindow, language, background, Kind, geometry) {}
};

// After a solved board.
using TDoneDlg = TMsgDlgOf<TMsgKind::Done>;
// After a board without moves.
using TNoMoveDlg = TMsgDlgOf<TMsgKind::NoMove>;
// Before a board in play is replaced: 1 go ahead, 2 keep the board.
using TNewGameDlg = TMsgDlgOf<TMsgKind::NewGame>;
// Before the program closes: 1 close, 2 go on. Stays above every other window.
using TEndGameDlg = TMsgDlgOf<TMsgKind::EndGame>;

}  // namespace qdro
