#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio.h"
#include "platform/wavefile.h"

struct Mix_Chunk;

namespace qdro {

// The sound samples, played on the mixer's one sample channel: a new sample
// cuts off the one still playing. The samples are converted to the mixer's
// format whenever the output opens, on the audio worker. A sample asked for
// while the output is not open yet plays as soon as it is, unless another is
// asked for first; without an output device nothing is heard.
class TWaveOut final : public TAudioUser {
public:
  explicit TWaveOut(TAudio& audio);
  ~TWaveOut();
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  // The samples that Play's index refers to.
  void Load(std::span<const TWaveData> samples);
  // Starts a sample and returns at once; an empty sample or an index out of
  // range plays nothing.
  void Play(std::size_t index);

  void Opened(const TAudioLib& lib) override;
  void Closing(const TAudioLib& lib) override;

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

  void PlayNow(const TAudioLib& lib, std::size_t index) const;
  static TChunk Convert(const TAudioLib& lib, const TWaveData& wave, const TMixFormat& to);

  static constexpr int kNone = -1;

  TAudio& audio_;
  std::vector<TWaveData> samples_;
  std::vector<TChunk> chunks_;  // while the output is open
  std::atomic<int> pending_{kNone};
};

}  // namespace qdro
