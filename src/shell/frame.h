#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/surface.h"
#include "shell/framehost.h"
#include "shell/game.h"
#include "shell/sounds.h"

namespace qdro {

// A new game takes the next value before gmCount; the game table must then
// have its row, or the build stops.
enum TGameMode : uint8_t { gmDevazo = 0, gmZeru = 1, gmRuvuv = 2, gmZidav = 3, gmCount };
constexpr int kModeCount = gmCount;

enum TModeState : uint8_t {
  msFresh = 0,     // dealt, nothing played yet
  msPlaying = 1,   // at least one input reached the board
  msNotDealt = 2,  // no board in this run yet
  msSolved = 3,
  msNoMoves = 4,
};

// The board settings of the games, as the settings store keeps them. These are
// their defaults; names and ranges are in the game table.
struct TGameSettings {
  int tmode = 2;   // DEVAZO size
  int gmode = 2;   // ZERU size
  int gcmode = 3;  // ZERU colour count
  int imode = 6;   // RUVUV size
  int smode = 5;   // ZIDAV size
};

constexpr int kBoardWidth = 500;
constexpr int kBoardHeight = 333;

// Whatever the number of games, none has a board at the start of a run.
constexpr std::array<uint8_t, kModeCount> NoneDealt() {
  std::array<uint8_t, kModeCount> states{};
  states.fill(msNotDealt);
  return states;
}

// The frame shared by the games: per-game progress, the one random
// generator, the surfaces they draw on and the services they call. It knows
// no game's rules; the games read and write its items directly.
class TFrame {
public:
  explicit TFrame(TFrameHost& host);

  uint8_t CurrentMode = gmDevazo;
  std::array<uint8_t, kModeCount> ModeState = NoneDealt();
  std::array<int32_t, kModeCount> ModeScore{};
  std::array<uint32_t, kModeCount> ModeSeed{};
  int32_t BonusClock = 0;  // half-second steps since the last scoring move; 0 = stopped
  float TimeBonus = 0.0f;  // 1/sqrt(BonusClock), read when a move scores
  int32_t TickPhase = 0;   // timer events modulo 10
  uint32_t RandomState = 0;
  TGameSettings Settings;

  TSurface BoardSheet;                             // the current game's tile sheet
  TSurface BackBuffer{kBoardWidth, kBoardHeight};  // where frames are composed
  TSurface Canvas{kBoardWidth, kBoardHeight};      // the board area as the player sees it
  TSurface ScoreBox{77, 20};
  TSurface TimeBar{100, 2};
  TSurface DigitStrip;  // eleven 11 x 20 glyphs: 0..9 and a blank one
  QString ProgramDir;   // ends with a separator

  // The games, indexed by mode.
  std::array<TGame*, kModeCount> Games{};

  // The current game, or none while the window is still being built.
  TGame* Current() const { return Games[CurrentMode]; }
  int32_t& Score() { return ModeScore[CurrentMode]; }
  uint8_t& State() { return ModeState[CurrentMode]; }

  // Advances the generator and returns 0..n-1.
  uint32_t RandomBelow(uint32_t n);

  void PlayWave(TSound sound);
  void BusyDelay(uint32_t ms);
  void scoreboxPaint();
  void TimeBarPaint();
  void TimerTimer();
  // Whether the next timer event would do more than count: an animation, the
  // bonus clock or its return to 1, or music to start again.
  bool TimerNeeded() const;
  // Timer events that fell while the timer had nothing to do.
  void SkipTimerEvents(uint32_t count);
  void FinishDone();
  void FinishNoMove();

  // Adds points to the current game's score, never going below 0, and shows it.
  void AddScore(int32_t points);

  // The shell's board actions on the current game, once the window has asked
  // whatever it asks first. They are the window's and the replay tool's alike.
  // The current mode's first showing in this run deals its board.
  void DealIfNotDealt();
  // button 1 (right) deals the board of the stored seed again.
  void NewBoardPressed(int button);
  void SizePressed(int button);
  void ColoursPressed(int button);
  void UndoPressed();
  void BoardPressed(int x, int y);
  // Keys reach only a game that is played with keys.
  void KeyPressed(uint16_t key);

private:
  // After a new board, size or colour change: score 0 and a fresh board.
  void ResetBoardRecord();
  void Finish(TModeState state, TSound sound, void (TFrameHost::*dialog)());

  TFrameHost& host_;
};

// Halves go to the even neighbour, as every score formula of the games rounds.
int32_t RoundHalfEven(double value);

}  // namespace qdro
