// The games the replay tool plays, in mode order: a new game adds its adapter
// file and a row here, and the build stops until it has.
#include <array>

#include "replay.h"
#include "shell/gametable.h"

namespace qdro::replay {

std::unique_ptr<TAdapter> MakeDevazoAdapter(TFrame& frame);
std::unique_ptr<TAdapter> MakeZeruAdapter(TFrame& frame);
std::unique_ptr<TAdapter> MakeRuvuvAdapter(TFrame& frame);
std::unique_ptr<TAdapter> MakeZidavAdapter(TFrame& frame);

namespace {

constexpr auto kAdapters = std::to_array<TAdapterMaker>({
    &MakeDevazoAdapter,
    &MakeZeruAdapter,
    &MakeRuvuvAdapter,
    &MakeZidavAdapter,
});
static_assert(kAdapters.size() == kModeCount, "every game needs its replay adapter, in mode order");

}  // namespace

TAdapterMaker FindAdapter(const QString& game) {
  const int mode = ModeNamed(game);
  return mode < 0 ? nullptr : kAdapters[static_cast<size_t>(mode)];
}

}  // namespace qdro::replay
