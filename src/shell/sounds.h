#pragma once

namespace qdro {

// The built-in samples, numbered as the wave list holds them (1..18). The games,
// the wave list and the artwork generator all name a sound through this.
enum class TSound : int {
  DevazoBeat = 1,  // the resting and rolling beat, every 16th timer event
  DevazoPills,     // rolled into a cell that holds pills
  DevazoEmptied,   // rolled into an emptied cell
  DevazoRefused,
  ZeruGroup,  // a group is clicked away
  ZeruPoints,
  ZeruColumn,    // an empty column closes up
  RuvuvHit,      // an object of the applied kind is hit
  RuvuvNothing,  // an empty cell or a dormant object
  RuvuvDissolve,
  RuvuvWake,
  RuvuvDormant,
  RuvuvSelect,  // another kind is chosen in the palette
  ZidavMix,
  ZidavVanish,
  ZidavRefused,
  Solved,
  NoMoves,
};

constexpr int kSampleCount = static_cast<int>(TSound::NoMoves);

}  // namespace qdro
