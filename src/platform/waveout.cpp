#include "platform/waveout.h"

#include <cstring>

#include "platform/audiolib.h"

namespace qdro {

namespace {
constexpr int kSampleChannel = 0;
}

TWaveOut::~TWaveOut() {
  if (chunks_.empty()) return;
  const TAudioLib& sdl = audio_.Lib();
  sdl.Mix_HaltChannel(kSampleChannel);
  for (TChunk& c : chunks_) sdl.Mix_FreeChunk(c.Chunk);
}

void TWaveOut::Load(std::span<const TWaveData> samples) {
  samples_.assign(samples.begin(), samples.end());
}

void TWaveOut::Play(std::size_t index) {
  if (!Prepared() || index >= chunks_.size() || !chunks_[index].Chunk) return;
  audio_.Lib().Mix_PlayChannel(kSampleChannel, chunks_[index].Chunk, 0);
}

bool TWaveOut::Prepared() {
  if (!prepared_) {
    prepared_ = true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have settled on another rate or channel count than asked for.
    if (audio_.Ready() && audio_.Lib().Mix_QuerySpec(&rate, &format, &channels) != 0) {
      for (const TWaveData& wave : samples_)
        chunks_.push_back(Convert(wave, {format, channels, rate}));
    }
    samples_.clear();
  }
  return !chunks_.empty();
}

TWaveOut::TChunk TWaveOut::Convert(const TWaveData& wave, const TMixFormat& to) const {
  TChunk out;
  if (wave.Frames.isEmpty()) return out;
  const TAudioLib& sdl = audio_.Lib();
  SDL_AudioCVT cvt;
  const SDL_AudioFormat from = wave.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (sdl.SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.Channels), wave.SampleRate,
                            to.Format, static_cast<Uint8>(to.Channels), to.Rate) < 0) {
    return out;
  }
  cvt.len = static_cast<int>(wave.Frames.size());
  out.Pcm.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(out.Pcm.data(), wave.Frames.constData(), static_cast<std::size_t>(cvt.len));
  cvt.buf = out.Pcm.data();
  if (sdl.SDL_ConvertAudio(&cvt) != 0) return {};
  out.Pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
  out.Chunk = sdl.Mix_QuickLoad_RAW(out.Pcm.data(), static_cast<Uint32>(out.Pcm.size()));
  return out;
}

}  // namespace qdro
