#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/settingsstore.h"
#include "scores/chiffre.h"
#include "shell/frame.h"

namespace qdro {

class THighscoreDlg;
class TInfoDialog;
class TMsgDlg;
class TSplash;
class TTongueDlg;

// The windows the main window opens, made once after it, in this order, and
// kept for the run. The splash's timer starts here.
class TDialogSet {
public:
  // changeMessages applies the language to the main window.
  TDialogSet(QWidget* mainWindow, int& language, TSettingsStore& store,
             std::function<void()> changeMessages);
  ~TDialogSet();

  void ShowSplash();
  // Lets the player pick the language; leaves it as it was when none is picked.
  void ChooseLanguage();
  void ShowAbout();
  void ShowHelp(int topic);
  void CloseHelp();
  void ShowDone();
  void ShowNoMove();
  // 1 yes, 2 no.
  int AskNewGame();
  int AskEndGame();
  // Shows the table of the given game and setting with value 0, or offers it -score.
  void ShowHighscore(int mode, const TGameSettings& settings, int32_t value);

private:
  // The scrambler of the stored high-score rows: default alphabet and key.
  TChiffre ScoreChiffre{QString(), 0};
  QString HighString;
  QImage picture_;
  std::unique_ptr<TInfoDialog> InfoDialog;
  std::unique_ptr<TSplash> Splash;
  std::unique_ptr<TTongueDlg> TongueDlg;
  std::unique_ptr<TMsgDlg> DoneDlg;
  std::unique_ptr<TMsgDlg> EndGameDlg;
  std::unique_ptr<THighscoreDlg> HighscoreDlg;
  std::unique_ptr<TMsgDlg> NewGameDlg;
  std::unique_ptr<TMsgDlg> NoMoveDlg;
};

}  // namespace qdro
