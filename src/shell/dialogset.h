#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

#include "platform/settingsstore.h"
#include "scores/chiffre.h"
#include "shell/frame.h"

namespace qdro {

// The windows the main window opens, made once after it and kept for the run.
class TDoneDlg;
class TEndGameDlg;
class THighscoreDlg;
class TNewGameDlg;
class TNoMoveDlg;

class TDialogSet {
public:
  TDialogSet(QWidget* mainWindow, int& language, TSettingsStore& store);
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
  QWidget* main_;
  int& language_;
  // The scrambler of the stored high-score rows: default alphabet and key.
  TChiffre ScoreChiffre{QString(), 0};
  QString HighString;
  QImage picture_;
  std::unique_ptr<TDoneDlg> DoneDlg;
  std::unique_ptr<TEndGameDlg> EndGameDlg;
  std::unique_ptr<THighscoreDlg> HighscoreDlg;
  std::unique_ptr<TNewGameDlg> NewGameDlg;
  std::unique_ptr<TNoMoveDlg> NoMoveDlg;
};

}  // namespace qdro
