#include "games/devazo.h"
#include "replay.h"

namespace qdro::replay {

std::unique_ptr<TAdapter> MakeDevazoAdapter(TFrame& frame);

namespace {

constexpr int kMaxPills = devazo_sheet::kMaxPills;

QJsonArray Pair(int a, int b) { return QJsonArray{a, b}; }

// Setup: "S" (the size setting), and optionally "g" (the animation frame 0..15),
// "field" (columns of cells, each top row first: 1..5 pills, -1..-5 emptied)
// and "pos" ([column, row]) laid after the deal. Results: "field" and "pos",
// and for every step the roll: "moving", "dir", "target", "g" and "o".
class TDevazoAdapter : public TAdapter {
public:
  explicit TDevazoAdapter(TFrame& frame) : game_(frame) {}

  TGame& Game() override { return game_; }

  QStringList SetupKeys() const override { return {"S", "g", "field", "pos"}; }

  void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const override {
    ReadSetting(setup, "S", GameRow(gmDevazo).Size, settings);
  }

  void LoadPosition(const QJsonObject& setup) override {
    game_.SetPhase(static_cast<int>(IntField(setup, "g", 0, Devazo::kFrames - 1, game_.Phase())));
    if (setup.contains(QLatin1String("field"))) LoadField(setup);
    if (setup.contains(QLatin1String("pos"))) LoadPos(setup.value(QLatin1String("pos")));
  }

  void DescribeDeal(QJsonObject& initial) const override { DescribeStep(initial); }

  void DescribeStep(QJsonObject& step) const override {
    step.insert(QLatin1String("field"),
                WriteColumns(game_.Columns(), game_.Rows(),
                             [&](int a, int b) { return game_.Cell(a, b); }));
    step.insert(QLatin1String("pos"), Pair(game_.Column(), game_.Row()));
    step.insert(QLatin1String("moving"), game_.Moving());
    step.insert(QLatin1String("dir"), Pair(game_.Dx(), game_.Dy()));
    step.insert(QLatin1String("target"), Pair(game_.TargetColumn(), game_.TargetRow()));
    step.insert(QLatin1String("g"), game_.Phase());
    step.insert(QLatin1String("o"), game_.Offset());
  }

  bool PlaysOverTicks() const override { return true; }
  bool Moving() const override { return game_.Moving(); }

private:
  // Every cell of the field holds pills or is emptied; none is 0.
  void LoadField(const QJsonObject& setup) {
    ReadColumns(
        setup, "field", game_.Columns(), game_.Rows(), -kMaxPills, kMaxPills,
        [&](int a, int b, int v) {
          if (v == 0) {
            Fail(QStringLiteral("\"field\" column %1 row %2 must not be 0").arg(a + 1).arg(b + 1));
          }
          game_.SetCell(a, b, v);
        });
  }

  void LoadPos(const QJsonValue& value) {
    const QJsonArray pos = value.toArray();
    if (!value.isArray() || pos.size() != 2) {
      Fail(QStringLiteral("\"pos\" must be an array of a column and a row"));
    }
    const int64_t a = IntValue(pos[0], QStringLiteral("\"pos\" column"), 0, game_.Columns() - 1);
    const int64_t b = IntValue(pos[1], QStringLiteral("\"pos\" row"), 0, game_.Rows() - 1);
    game_.SetPos(static_cast<int>(a), static_cast<int>(b));
  }

  Devazo game_;
};

}  // namespace

std::unique_ptr<TAdapter> MakeDevazoAdapter(TFrame& frame) {
  return std::make_unique<TDevazoAdapter>(frame);
}

}  // namespace qdro::replay
