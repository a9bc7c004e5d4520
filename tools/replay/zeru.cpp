#include "games/rizaz.h"
#include "replay.h"

namespace qdro::replay {

namespace {

// Setup fields: "S" (size setting 1..4), "K" (colours 2..5) and an optional
// "board" in the shape of the result's boards, laid after dealing.
class TZeruAdapter : public TAdapter {
public:
  explicit TZeruAdapter(TFrame& frame) : game_(frame) {}

  TGame& Game() override { return game_; }

  void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const override {
    settings.gmode = static_cast<int>(IntField(setup, "S", 1, 4));
    settings.gcmode = static_cast<int>(IntField(setup, "K", 2, 5));
  }

  void LoadBoard(const QJsonObject& setup) override {
    const QJsonValue board = setup.value(QLatin1String("board"));
    if (board.isUndefined()) return;
    const int colours = static_cast<int>(IntField(setup, "K", 2, 5));
    const QJsonArray columns = board.toArray();
    if (columns.size() != game_.Columns()) {
      Fail(QStringLiteral("\"board\" must be an array of %1 columns").arg(game_.Columns()));
    }
    for (int a = 1; a <= game_.Columns(); ++a) {
      const QJsonArray cells = columns[a - 1].toArray();
      if (cells.size() != Rizaz::kRows) {
        Fail(QStringLiteral("\"board\" column %1 must be an array of %2 cells").arg(a).arg(Rizaz::kRows));
      }
      for (int b = 1; b <= Rizaz::kRows; ++b) {
        const QString name = QStringLiteral("\"board\" column %1 row %2").arg(a).arg(b);
        game_.SetCell(a, b, static_cast<int>(IntValue(cells[b - 1], name, 0, colours)));
      }
    }
  }

  void DescribeDeal(QJsonObject& initial) const override {
    QJsonArray perm;
    for (int v = 1; v <= 9; ++v) perm.append(game_.Sprite(v));
    initial.insert(QLatin1String("perm"), perm);
  }

  QJsonArray Board() const override {
    QJsonArray columns;
    for (int a = 1; a <= game_.Columns(); ++a) {
      QJsonArray cells;
      for (int b = 1; b <= Rizaz::kRows; ++b) cells.append(game_.Cell(a, b));
      columns.append(cells);
    }
    return columns;
  }

private:
  Rizaz game_;
};

}  // namespace

std::unique_ptr<TAdapter> MakeZeruAdapter(TFrame& frame) {
  return std::make_unique<TZeruAdapter>(frame);
}

}  // namespace qdro::replay
