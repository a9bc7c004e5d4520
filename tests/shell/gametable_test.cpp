// The checks the build runs over every row of the game table: each must refuse
// a row that lacks one part, or the build would let an incomplete game through.
#include "shell/gametable.h"

#include <gtest/gtest.h>

#include <functional>

namespace qdro {
namespace {

TEST(GameTableChecks, RefuseARowThatLacksAnyPart) {
  const struct {
    const char* Lacks;
    TGameMode From;  // the row it is made from
    std::function<void(TGameRow&)> Break;
  } cases[] = {
      {"factory", gmDevazo, [](TGameRow& r) { r.Make = nullptr; }},
      {"name", gmZeru, [](TGameRow& r) { r.Name = ""; }},
      {"sheet", gmRuvuv, [](TGameRow& r) { r.Sheet = nullptr; }},
      {"glyph", gmZidav, [](TGameRow& r) { r.Glyph = ""; }},
      {"sheet size", gmDevazo, [](TGameRow& r) { r.SheetSize = {}; }},
      {"rules area", gmZeru, [](TGameRow& r) { r.RulesArea = {}; }},
      {"hint", gmRuvuv, [](TGameRow& r) { r.Hint = TText{}; }},
      {"high-score prefix", gmZidav, [](TGameRow& r) { r.HighPrefix = 0; }},
      {"high-score weight", gmZeru, [](TGameRow& r) { r.HighSizeWeight = 0; }},
      {"size setting", gmDevazo, [](TGameRow& r) { r.Size = {}; }},
      {"setting name", gmZidav, [](TGameRow& r) { r.Size.Name = ""; }},
      {"size default within range", gmRuvuv, [](TGameRow& r) { r.Size.Max = 5; }},
      {"colour default within range", gmZeru, [](TGameRow& r) { r.Colours.Min = 4; }},
  };
  for (const auto& c : cases) {
    TGameRow row = GameRow(c.From);
    ASSERT_TRUE(HasItsParts(row) && SettingsInRange(row)) << c.Lacks;
    c.Break(row);
    EXPECT_FALSE(HasItsParts(row) && SettingsInRange(row)) << "a row without its " << c.Lacks;
  }
}

}  // namespace
}  // namespace qdro
