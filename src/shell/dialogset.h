#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/settingsstore.h"
#include "shell/frame.h"

namespace qdro {

// The windows the main window opens, made once after it and kept for the run.
class TDialogSet {
public:
  TDialogSet(QWidget* mainWindow, int& language, TSettingsStore& store);
  ~TDialogSet();

  void ShowSplash();
  // Lets the player pick the language; leaves it as it was when none is picked.
  void ChooseLanguage(int& language);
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
  TSettingsStore& store_;
};

}  // namespace qdro
