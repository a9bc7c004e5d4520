#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio.h"
#include "platform/wavefile.h"

struct Mix_Chunk;

namespace qdro {

// The sound samples, played on the mixer's one sample channel: a new sample
// cuts off the one still playing. Each sample is converted to the mixer's
// format once, at the first play. Without an output device nothing is heard.
class TWaveOut {
public:
  explicit TWaveOut(TAudio& audio) : audio_(audio) {}
  ~TWaveOut();
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  // The samples that Play's index refers to.
  void Load(std::span<const TWaveData> samples);
  // Starts a sample and returns at once; an empty sample or an index out of
  // range plays nothing.
  void Play(std::size_t index);

private:
  struct TChunk {
    std::vector<uint8_t> Pcm;  // in the mixer's format; the chunk points into it
    Mix_Chunk* Chunk = nullptr;
  };

  struct TMixFormat {
    uint16_t Format;
    int Channels;
    int Rate;
  };

  bool Prepared();
  TChunk Convert(const TWaveData& wave, const TMixFormat& to) const;

  TAudio& audio_;
  std::vector<TWaveData> samples_;
  std::vector<TChunk> chunks_;
  bool prepared_ = false;
};

}  // namespace qdro
