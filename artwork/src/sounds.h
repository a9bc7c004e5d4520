// The eighteen sound samples in the order the game numbers them.
#pragma once

#include "synth.h"

#include <vector>

namespace qdro::art {

std::vector<Samples> waveSamples();

}  // namespace qdro::art
