#pragma once

#include <cstdint>

namespace qdro {

// The shared generator written out a second time, apart from the frame's, so
// that a game's test can pin the order of its draws against it.
struct TReferenceLcg {
  uint32_t State;
  int Below(uint32_t n) {
    State = State * 134775813u + 1u;
    return static_cast<int>((static_cast<uint64_t>(State) * n) >> 32);
  }
};

}  // namespace qdro
