// What the close and a high-score OK cost on a store that holds all 28 score
// tables: one save of the whole set against one save per value, as the store
// was written before. Every save replaces the file on disk.
//
// And what the store's part of a start, of opening the high-score dialog and
// of a close costs when the file is very large: 300 000 keys (argument 0) or
// one value of 10 MB (argument 1). Run them alone with
//   bench_save --benchmark_filter=LargeStore
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include <unistd.h>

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

// A store as the game writes it, with all 28 tables, and then either 300 000
// more keys or a player's name of 10 MB.
struct TLargeStore {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("store.ini"));

  explicit TLargeStore(int64_t kind) {
    TFullStore full;
    QFile in(full.store.FileName());
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) std::abort();
    QByteArray text = in.readAll();
    if (kind == 0) {
      for (int k = 0; k < 300000; ++k) text += "highscore\\x" + QByteArray::number(k) + "=row\n";
    } else {
      // The last player's name, read at every start, quoted and escaped as
      // QSettings writes it.
      text +=
          "highscore\\player=\"" + QByteArray("Ann, the \\\"best\\\" ").repeated(10 << 16) + "\"\n";
    }
    out.write(text);
  }
};

// The store made and every value a start reads: the choices, the window's
// place and the last player's name. Each time under a new name (a link to
// the same file), as a new run finds it: QSettings would otherwise answer
// from a file it parsed before, which no run of the game does at its start.
void LargeStoreStart(benchmark::State& state) {
  const TLargeStore file(state.range(0));
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString name = file.dir.filePath(QStringLiteral("run%1.ini").arg(run++));
    if (::link(QFile::encodeName(file.path).constData(), QFile::encodeName(name).constData()) != 0)
      std::abort();
    state.ResumeTiming();
    const TSettingsStore store(name);
    benchmark::DoNotOptimize(ReadSettings(store));
    benchmark::DoNotOptimize(ReadWindowPosition(store));
    benchmark::DoNotOptimize(ReadPlayerName(store));
  }
}
BENCHMARK(LargeStoreStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The five rows the dialog reads each time it opens.
void LargeStoreHighScoreDialog(benchmark::State& state) {
  const TLargeStore file(state.range(0));
  const TSettingsStore store(file.path);
  const TChiffre chiffre;
  for (auto _ : state) {
    benchmark::DoNotOptimize(THighTable::Load(store, chiffre, QStringLiteral("g07")));
  }
}
BENCHMARK(LargeStoreHighScoreDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The close's one save.
void LargeStoreClose(benchmark::State& state) {
  const TLargeStore file(state.range(0));
  TSettingsStore store(file.path);
  for (auto _ : state) {
    TStoreBatch batch;
    WriteSettings(batch, TShellSettings());
    WriteWindowPosition(batch, QRect(307, 271, 500, 366), false);
    store.Write(batch);
  }
}
BENCHMARK(LargeStoreClose)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qdro

BENCHMARK_MAIN();
