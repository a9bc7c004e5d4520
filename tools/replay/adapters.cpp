// The games the replay tool plays, by their names in the game table: a new game
// adds its adapter file and a row here.
#include "replay.h"

namespace qdro::replay {

std::unique_ptr<TAdapter> MakeDevazoAdapter(TFrame& frame);
std::unique_ptr<TAdapter> MakeZeruAdapter(TFrame& frame);
std::unique_ptr<TAdapter> MakeRuvuvAdapter(TFrame& frame);
std::unique_ptr<TAdapter> MakeZidavAdapter(TFrame& frame);

namespace {

struct TAdapterRow {
  const char* Game;
  TAdapterMaker Make;
};

const TAdapterRow kAdapters[] = {
    {"devazo", &MakeDevazoAdapter},
    {"zeru", &MakeZeruAdapter},
    {"ruvuv", &MakeRuvuvAdapter},
    {"zidav", &MakeZidavAdapter},
};

}  // namespace

TAdapterMaker FindAdapter(const QString& game) {
  for (const TAdapterRow& row : kAdapters) {
    if (game == QLatin1String(row.Game)) return row.Make;
  }
  return nullptr;
}

}  // namespace qdro::replay
