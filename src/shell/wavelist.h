#pragma once

#include <array>

#include "platform/wavefile.h"
#include "shell/sounds.h"

namespace qdro {

// The built-in sound samples; sound number n is entry n - 1. A sample that is
// missing or unreadable stays empty and plays as silence.
using TWaveList = std::array<TWaveData, kSampleCount>;
TWaveList LoadWaveList();

}  // namespace qdro
