#pragma once

#include <QString>

namespace qdro {

// The main window's texts. Each exists in German and English; German is shown
// exactly when the language value is 1.
enum class TText {
  MixHint,
  SizeHint,
  OopsHint,
  SoundOnHint,   // sound button down
  SoundOffHint,  // sound button up
  MusicOnHint,   // music button down
  MusicOffHint,  // music button up
  HighScoreHint,
  ExitHint,
  DevazoHint,
  RizazHint,
  RuvuvHint,
  ZidavHint,
  ScoreCaption,
  ColoursHint,
  TongueHint,
  HelpHint,
  InfoHint,
  WobblixHint,
  Caption,
};

QString Text(TText id, int language);
// How the game of the given mode is played, as lines separated by '\n'.
QString RulesText(int mode, int language);

// What a screen reader calls each control: what it does, said plainly, where
// the hint is playful. German exactly when the language value is 1.
enum class TName {
  NewBoard,
  Undo,
  BoardSize,  // %1 of %2: the setting's place in its range
  Sound,
  Music,
  HighScores,
  Exit,
  Language,
  Help,
  About,
  WebPage,
  Score,
  TimeBonus,
  Board,
  Colours,  // %1: the colour count
  Rules,
  PlayerName,
  ClearTable,
};

QString AccessibleName(TName id, int language);

}  // namespace qdro
