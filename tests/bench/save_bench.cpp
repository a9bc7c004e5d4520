// What the close and a high-score OK cost on a store that holds all 28 score
// tables: one save of the whole set against one save per value, as the store
// was written before. Every save replaces the file on disk.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/settingsstore.h"
#include "scores/chiffre.h"
#include "scores/hightable.h"
#include "shell/settings.h"

namespace qdro {
namespace {

struct TFullStore {
  QTemporaryDir dir;
  TSettingsStore store{dir.filePath(QStringLiteral("store.ini"))};
  TChiffre chiffre;
  THighTable table;

  TFullStore() {
    for (int k = 0; k < THighTable::kRows; ++k) {
      table.Scores[k] = 900 - 100 * k;
      table.Names[k] = QStringLiteral("Player %1").arg(k);
    }
    for (const char* game : {"t", "g", "i", "s"}) {
      for (int id = 1; id <= 21; ++id) {
        if (game[0] != 'g' && id > 8) break;
        table.Save(store, chiffre,
                   QLatin1String(game) + QString::number(id).rightJustified(2, QLatin1Char('0')),
                   QStringLiteral("Ann"));
      }
    }
  }
};

void CloseAsOneSave(benchmark::State& state) {
  TFullStore s;
  for (auto _ : state) {
    TStoreBatch batch;
    WriteSettings(batch, TShellSettings());
    WriteWindowPosition(batch, QRect(307, 271, 500, 366), false);
    s.store.Write(batch);
  }
}
BENCHMARK(CloseAsOneSave)->Unit(benchmark::kMillisecond);

void CloseValueByValue(benchmark::State& state) {
  TFullStore s;
  const QString common = QStringLiteral("common");
  for (auto _ : state) {
    for (const char* name :
         {"mode", "tmode", "gmode", "gcmode", "imode", "smode", "sound", "music", "tongue"}) {
      s.store.WriteInteger(common, QLatin1String(name), 2);
    }
    s.store.WriteString(common, QStringLiteral("MainForm"),
                        QStringLiteral("200,0,1,307,271,807,637"));
    s.store.DeleteValue(common, QStringLiteral("MainFormColor"));
    s.store.DeleteValue(common, QStringLiteral("MainFormFont"));
  }
}
BENCHMARK(CloseValueByValue)->Unit(benchmark::kMillisecond);

void HighScoreOkAsOneSave(benchmark::State& state) {
  TFullStore s;
  for (auto _ : state)
    s.table.Save(s.store, s.chiffre, QStringLiteral("g07"), QStringLiteral("Ann"));
}
BENCHMARK(HighScoreOkAsOneSave)->Unit(benchmark::kMillisecond);

void HighScoreOkRowByRow(benchmark::State& state) {
  TFullStore s;
  const QString section = QStringLiteral("highscore");
  for (auto _ : state) {
    s.store.WriteString(section, QStringLiteral("player"), QStringLiteral("Ann"));
    for (int k = 0; k < THighTable::kRows; ++k) {
      s.store.WriteString(section, QStringLiteral("g07%1").arg(k),
                          s.chiffre.Encode(QStringLiteral("500,Ann")));
    }
  }
}
BENCHMARK(HighScoreOkRowByRow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qdro

BENCHMARK_MAIN();
