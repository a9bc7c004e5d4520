/*
 * Connects the Rizaz game to the replay driver: it reads the "S" and "K" settings before the deal,
 * may lay a board from the setup over it, and writes the board as columns after the deal and after
 * each step. Rizaz cells are indexed from 1, so both directions shift the zero-based JSON indexes
 * by one.
 */
#include "games/rizaz.h"
#include "replay.h"

namespace qdro::replay {

std::unique_ptr<TAdapter> MakeZeruAdapter(TFrame& frame);

namespace {

// Setup: "S" (the size setting), "K" (the colour count) and an optional "board" laid after
// the deal. Results: "board", and in "initial" the brick sprites "perm".
class TZeruAdapter : public TAdapter {
public:
  explicit TZeruAdapter(TFrame& frame) : game_(frame) {}

  TGame& Game() override { return game_; }

  QStringList SetupKeys() const override { return {"S", "K", "board"}; }

  void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const override {
    ReadSetting(setup, "S", GameRow(gmZeru).Size, settings);
    ReadSetting(setup, "K", GameRow(gmZeru).Colours, settings);
  }

  void LoadPosition(const QJsonObject& setup) override {
    if (!setup.contains(QLatin1String("board"))) return;
    const TSettingRow& k = GameRow(gmZeru).Colours;
    // With a board given, "K" is required here because IntField gets no fallback, and it bounds
    // each cell to 0..K; for example, K=5 accepts 0..5.
    const int colours = static_cast<int>(IntField(setup, "K", k.Min, k.Max));
    // JSON column a=0, row b=0 becomes game cell (1,1).
    ReadColumns(setup, "board", game_.Columns(), Rizaz::kRows, 0, colours,
                [&](int a, int b, int v) { game_.SetCell(a + 1, b + 1, v); });
  }

  void DescribeDeal(QJsonObject& initial) const override {
    QJsonArray perm;
    // Records the sprite for each value 1..9, whatever "K" is.
    for (int v = 1; v <= 9; ++v) perm.append(game_.Sprite(v));
    initial.insert(QLatin1String("perm"), perm);
    DescribeStep(initial);
  }

  void DescribeStep(QJsonObject& step) const override {
    // Uses the same one-based shift as LoadPosition, so a written board can be read back as a
    // setup "board".
    step.insert(QLatin1String("board"),
                WriteColumns(game_.Columns(), Rizaz::kRows,
                             [&](int a, int b) { return game_.Cell(a + 1, b + 1); }));
  }

private:
  Rizaz game_;
};

}  // namespace

std::unique_ptr<TAdapter> MakeZeruAdapter(TFrame& frame) {
  return std::make_unique<TZeruAdapter>(frame);
}

}  // namespace qdro::replay
