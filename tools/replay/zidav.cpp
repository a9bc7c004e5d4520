#include "games/zidav.h"
#include "replay.h"

namespace qdro::replay {

std::unique_ptr<TAdapter> MakeZidavAdapter(TFrame& frame);

namespace {

// Setup: "size" (cells per side, the size setting) and an optional "board" laid after the
// deal, as columns of the square, each top row first: 0 empty, 1..7 a plate.
// Results: "board" in the same form.
class TZidavAdapter : public TAdapter {
public:
  explicit TZidavAdapter(TFrame& frame) : game_(frame) {}

  TGame& Game() override { return game_; }

  QStringList SetupKeys() const override { return {"size", "board"}; }

  void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const override {
    ReadSetting(setup, "size", GameRow(gmZidav).Size, settings);
  }

  void LoadPosition(const QJsonObject& setup) override {
    if (!setup.contains(QLatin1String("board"))) return;
    ReadColumns(setup, "board", game_.Size(), game_.Size(), 0, Zidav::kColours,
                [&](int col, int row, int v) { game_.SetCell(col, row, v); });
  }

  void DescribeDeal(QJsonObject& initial) const override { DescribeStep(initial); }

  void DescribeStep(QJsonObject& step) const override {
    step.insert(QLatin1String("board"),
                WriteColumns(game_.Size(), game_.Size(),
                             [&](int col, int row) { return game_.Cell(col, row); }));
  }

private:
  Zidav game_;
};

}  // namespace

std::unique_ptr<TAdapter> MakeZidavAdapter(TFrame& frame) {
  return std::make_unique<TZidavAdapter>(frame);
}

}  // namespace qdro::replay
