// The eighteen sound samples, entry n - 1 holding sound n.
#pragma once

#include "shell/sounds.h"
#include "synth.h"

#include <vector>

namespace qdro::art {

std::vector<Samples> waveSamples();

}  // namespace qdro::art
