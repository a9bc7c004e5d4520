/*
 * Holds one row per game mode, with its sheet, glyph, hint, settings and their ranges, high-score
 * key and factory, and checks the rows at compile time. ModeNamed returns a row's index as the
 * mode, so rows must stand in mode order. Setting rows clamp and step stored values within their
 * ranges.
 */
#include "shell/gametable.h"

#include <algorithm>
#include <string_view>

#include "games/devazo.h"
#include "games/rizaz.h"
#include "games/ruvuv.h"
#include "games/zidav.h"

namespace qdro {

namespace {

// A lambda, not a function template: the build checks every factory at compile
// time, and under the sanitizers a template function's address is no constant.
template <typename TGameClass>
constexpr TGameFactory kMake =
    [](TFrame& frame) -> std::unique_ptr<TGame> { return std::make_unique<TGameClass>(frame); };

}  // namespace

int TSettingRow::Clamp(int v) const { return std::clamp(v, Min, Max); }

// Steps wrap around the range after clamping: with 1..3, 3 and left give 1, and 1 and right give
// (-1 % 3 + 3) % 3 = 2, so 3; adding span turns a negative remainder positive. Middle only clamps.
int TSettingRow::Step(int v, int button) const {
  const int span = Max - Min + 1;
  const int step = button == 0 ? 1 : button == 1 ? -1 : 0;
  return Min + ((Clamp(v) - Min + step) % span + span) % span;
}

namespace {

// An empty Colours row marks a game without colour settings; ColoursPressed and ChangeColours then
// do nothing.
constexpr auto kRows = std::to_array<TGameRow>({
    {.Name = "devazo",
     .Sheet = "b1.bmp",
     .SheetSize = {devazo_sheet::kSheetWidth, devazo_sheet::kSheetHeight},
     .Glyph = "glyph_devazo",
     .Hint = TText::DevazoHint,
     .RulesArea = {411, 28, 70, 270},
     .Size = {&TGameSettings::tmode, "tmode", 1, 3},
     .Colours = {},
     .HighPrefix = 't',
     .HighSizeWeight = 1,
     .TakesKeys = true,
     .Animates = true,
     .DealClearsScore = true,
     .Make = kMake<Devazo>},
    {.Name = "zeru",
     .Sheet = "b2.bmp",
     .SheetSize = {rizaz_sheet::kSheetWidth, rizaz_sheet::kSheetHeight},
     .Glyph = "glyph_rizaz",
     .Hint = TText::RizazHint,
     .RulesArea = {422, 77, 68, 250},
     .Size = {&TGameSettings::gmode, "gmode", 1, 4},
     .Colours = {&TGameSettings::gcmode, "gcmode", 2, 5},
     .HighPrefix = 'g',
     .HighSizeWeight = 4,
     .TakesKeys = false,
     .Animates = false,
     .DealClearsScore = false,
     .Make = kMake<Rizaz>},
    {.Name = "ruvuv",
     .Sheet = "b3.bmp",
     .SheetSize = {ruvuv_sheet::kSheetWidth, ruvuv_sheet::kSheetHeight},
     .Glyph = "glyph_ruvuv",
     .Hint = TText::RuvuvHint,
     .RulesArea = {357, 212, 129, 110},
     .Size = {&TGameSettings::imode, "imode", 4, 7},
     .Colours = {},
     .HighPrefix = 'i',
     .HighSizeWeight = 1,
     .TakesKeys = false,
     .Animates = false,
     .DealClearsScore = true,
     .Make = kMake<Ruvuv>},
    {.Name = "zidav",
     .Sheet = "b4.bmp",
     .SheetSize = {zidav_sheet::kSheetWidth, zidav_sheet::kSheetHeight},
     .Glyph = "glyph_zidav",
     .Hint = TText::ZidavHint,
     .RulesArea = {371, 244, 118, 76},
     .Size = {&TGameSettings::smode, "smode", 4, 8},
     .Colours = {},
     .HighPrefix = 's',
     .HighSizeWeight = 1,
     .TakesKeys = false,
     .Animates = false,
     .DealClearsScore = false,
     .Make = kMake<Zidav>},
});

template <typename F>
constexpr bool EveryRow(F&& holds) {
  // std::ranges::all_of is constexpr, so this can run inside the static_asserts.
  return std::ranges::all_of(kRows, holds);
}

// A row copied for a new game and not fully changed still names the old game's parts.
template <typename F>
constexpr bool NoTwoRowsShare(F&& part) {
  // Compares each pair of rows once.
  for (size_t i = 0; i < kRows.size(); ++i) {
    for (size_t j = i + 1; j < kRows.size(); ++j) {
      if (part(kRows[i]) == part(kRows[j])) return false;
    }
  }
  return true;
}

static_assert(kRows.size() == kModeCount, "every game mode needs its row in the game table");
static_assert(EveryRow(HasItsParts),
              "a game row lacks its factory, name, sheet, glyph, sheet size, rules area, hint or "
              "high-score key");
static_assert(EveryRow(SettingsInRange),
              "a game row lacks its size setting, or a setting's default lies outside its range");
// A setting without its row would never be read, clamped or stored.
constexpr size_t SettingsInTable() {
  size_t count = 0;
  for (const TGameRow& row : kRows) count += (row.Size ? 1 : 0) + (row.Colours ? 1 : 0);
  return count;
}
// Holds only if TGameSettings has nothing but int members, one per setting row: the table has
// five, one per row except the zeru row's two.
static_assert(sizeof(TGameSettings) == sizeof(int) * SettingsInTable(),
              "every member of TGameSettings needs its place in a game row");
// Names and sheets compare as text through string_view, not as pointers, so two equal literals
// also fail.
static_assert(NoTwoRowsShare([](const TGameRow& r) { return std::string_view(r.Name); }) &&
                  NoTwoRowsShare([](const TGameRow& r) { return std::string_view(r.Sheet); }) &&
                  NoTwoRowsShare([](const TGameRow& r) { return r.Hint; }) &&
                  NoTwoRowsShare([](const TGameRow& r) { return r.HighPrefix; }),
              "two game rows share a name, sheet, hint or high-score prefix");

}  // namespace

const std::array<TGameRow, kModeCount> kGameTable = kRows;

// An exact, case-sensitive match against each row's name; -1 when no row has it.
int ModeNamed(const QString& name) {
  for (int m = 0; m < kModeCount; ++m) {
    if (name == QLatin1String(kGameTable[static_cast<size_t>(m)].Name)) return m;
  }
  return -1;
}

}  // namespace qdro
