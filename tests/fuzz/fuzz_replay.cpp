// Any bytes as a replay case: the replay either runs or refuses the case with
// its error, and never crashes, overflows or leaks on the way.
#include <cstddef>
#include <cstdint>

#include "replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    qdro::replay::Run(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const qdro::replay::TReplayError&) {
  }
  return 0;
}
