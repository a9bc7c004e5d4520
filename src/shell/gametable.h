#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <memory>

#include "shell/frame.h"
#include "shell/texts.h"

namespace qdro {

// A board setting of a game as the settings store keeps it.
struct TSettingRow {
  int TGameSettings::*Value = nullptr;  // nullptr: the game has no such setting
  const char* Name = "";                // its name in the store
  int Min = 0;
  int Max = 0;

  constexpr explicit operator bool() const { return Value != nullptr; }
  // Written once, as the member's initialiser in TGameSettings.
  constexpr int Default() const { return TGameSettings{}.*Value; }
  int Clamp(int v) const;
  // One up (left button, 0) or down (right button, 1) within Min..Max,
  // wrapping at either end; any other button keeps it.
  int Step(int v, int button) const;
};

using TGameFactory = std::unique_ptr<TGame> (*)(TFrame&);

// Everything in which the games differ for the shell, one row per game mode.
// This table is the one list of the games: arrays over the games are sized by
// kModeCount, and gametable.cpp refuses to build while a mode lacks its row or
// a row lacks its factory, sheet, glyph, hint, rules area or size setting.
struct TGameRow {
  const char* Name;   // as the replay tool names it
  const char* Sheet;  // its tile sheet in the program directory
  QSize SheetSize;    // the least the sheet must hold for every region drawn from
  const char* Glyph;  // its mode button's glyph among the built-in media
  TText Hint;         // the mode button's hint
  QRect RulesArea;    // where the rules hint sits, in window pixels
  TSettingRow Size;
  TSettingRow Colours;  // only ZERU has a colour count
  char HighPrefix;      // the high-score table identifier: prefix and number
  int HighSizeWeight;   // number = size * weight + colour count (if any)
  bool TakesKeys;
  bool Animates;         // its Tick runs on the timer
  bool DealClearsScore;  // every deal, Reinit too, sets score and bonus clock to 0
  TGameFactory Make;
};

// What the build demands of every row (gametable.cpp). A gap would show only
// once that game is chosen: a null factory called at start, a sheet that does
// not load, the new-board hint on the game's button.
constexpr bool HasText(const char* text) { return text != nullptr && *text != '\0'; }

constexpr bool HasItsParts(const TGameRow& row) {
  return row.Make != nullptr && HasText(row.Name) && HasText(row.Sheet) && HasText(row.Glyph) &&
         !row.SheetSize.isEmpty() && !row.RulesArea.isEmpty() && row.Hint != TText{} &&
         row.HighPrefix != 0 && row.HighSizeWeight > 0;
}

// A size setting, and every setting named, with its default within its range.
constexpr bool SettingsInRange(const TGameRow& row) {
  const auto fits = [](const TSettingRow& s) {
    return HasText(s.Name) && s.Min <= s.Default() && s.Default() <= s.Max;
  };
  return row.Size && fits(row.Size) && (!row.Colours || fits(row.Colours));
}

extern const std::array<TGameRow, kModeCount> kGameTable;

inline const TGameRow& GameRow(int mode) { return kGameTable[static_cast<size_t>(mode)]; }

// The mode of the game with this name, or -1.
int ModeNamed(const QString& name);

}  // namespace qdro
