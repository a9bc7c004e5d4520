#include "games/ruvuv.h"
#include "replay.h"

namespace qdro::replay {

std::unique_ptr<TAdapter> MakeRuvuvAdapter(TFrame& frame);

namespace {

// Setup: "size" (the size setting), an optional "selected" kind (1..6) and an optional
// "board" (columns of -6..6) laid after the deal; a laid board is counted as a
// move would count it. Results: "board", "selected", and "active", "dormant"
// and "move_count" as the game holds them (an undo does not recount).
class TRuvuvAdapter : public TAdapter {
public:
  explicit TRuvuvAdapter(TFrame& frame) : game_(frame) {}

  TGame& Game() override { return game_; }

  QStringList SetupKeys() const override { return {"size", "selected", "board"}; }

  void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const override {
    ReadSetting(setup, "size", GameRow(gmRuvuv).Size, settings);
  }

  void LoadPosition(const QJsonObject& setup) override {
    if (setup.contains(QLatin1String("selected"))) {
      game_.SetSelectedKind(static_cast<int>(IntField(setup, "selected", 1, 6)));
    }
    if (!setup.contains(QLatin1String("board"))) return;
    const int n = game_.Size();
    ReadColumns(setup, "board", n, n, -6, 6,
                [&](int col, int row, int v) { game_.SetCell(col, row, v); });
    game_.Recount();
  }

  void DescribeDeal(QJsonObject& initial) const override { DescribeStep(initial); }

  void DescribeStep(QJsonObject& step) const override {
    const int n = game_.Size();
    step.insert(QLatin1String("board"),
                WriteColumns(n, n, [&](int col, int row) { return game_.Cell(col, row); }));
    step.insert(QLatin1String("selected"), game_.SelectedKind());
    step.insert(QLatin1String("active"), game_.ActiveCount());
    step.insert(QLatin1String("dormant"), game_.DormantCount());
    step.insert(QLatin1String("move_count"), game_.MoveCount());
  }

private:
  Ruvuv game_;
};

}  // namespace

std::unique_ptr<TAdapter> MakeRuvuvAdapter(TFrame& frame) {
  return std::make_unique<TRuvuvAdapter>(frame);
}

}  // namespace qdro::replay
