/*
 * Keeps the parsed samples, converts them to the mixer's format whenever the output opens and
 * frees them when it closes. Play goes through audio_.Use when Use succeeds. Otherwise Play stores
 * the index in pending_ and calls Request, and Opened plays that index after converting.
 */
#include "platform/waveout.h"

#include <cstring>

#include "platform/audiolib.h"

namespace qdro {

namespace {
constexpr int kSampleChannel = 0;
}

TWaveOut::TWaveOut(TAudio& audio) : audio_(audio) { audio_.Attach(this); }

TWaveOut::~TWaveOut() { audio_.Detach(this); }

void TWaveOut::Load(std::span<const TWaveData> samples) {
  std::lock_guard lock(audio_.MixerLock());
  // chunks_ is built from samples_ only in Opened, so a Load while the output is open changes
  // nothing heard until the output reopens.
  samples_.assign(samples.begin(), samples.end());
}

void TWaveOut::Play(std::size_t index) {
  if (index >= samples_.size()) return;
  if (audio_.Use([&](const TAudioLib& lib) { PlayNow(lib, index); })) return;
  pending_ = static_cast<int>(index);
  audio_.Request();
}

void TWaveOut::PlayNow(const TAudioLib& lib, std::size_t index) const {
  if (index < chunks_.size() && chunks_[index].Chunk)
    lib.Mix_PlayChannel(kSampleChannel, chunks_[index].Chunk, 0);
}

void TWaveOut::Opened(const TAudioLib& lib) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device may have settled on another rate or channel count than asked for.
  if (lib.Mix_QuerySpec(&rate, &format, &channels) == 0) return;
  // Samples are converted in order, so chunks_[i] belongs to samples_[i]; a sample that fails to
  // convert keeps its place with a null chunk.
  for (const TWaveData& wave : samples_)
    chunks_.push_back(Convert(lib, wave, {format, channels, rate}));
  // exchange clears the request so it plays once; a Play made before this point has overwritten
  // any earlier one.
  const int pending = pending_.exchange(kNone);
  if (pending != kNone) PlayNow(lib, static_cast<std::size_t>(pending));
}

void TWaveOut::Closing(const TAudioLib& lib) {
  pending_ = kNone;
  lib.Mix_HaltChannel(kSampleChannel);
  for (TChunk& c : chunks_) lib.Mix_FreeChunk(c.Chunk);
  chunks_.clear();
}

TWaveOut::TChunk TWaveOut::Convert(const TAudioLib& lib, const TWaveData& wave,
                                   const TMixFormat& to) {
  TChunk out;
  if (wave.Frames.isEmpty()) return out;
  SDL_AudioCVT cvt;
  const SDL_AudioFormat from = wave.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (lib.SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.Channels), wave.SampleRate,
                            to.Format, static_cast<Uint8>(to.Channels), to.Rate) < 0) {
    return out;
  }
  cvt.len = static_cast<int>(wave.Frames.size());
  // SDL converts in place and may need len_mult times the input: 1000 bytes with a len_mult of 4
  // take 4000, trimmed to len_cvt afterwards.
  out.Pcm.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(out.Pcm.data(), wave.Frames.constData(), static_cast<std::size_t>(cvt.len));
  cvt.buf = out.Pcm.data();
  if (lib.SDL_ConvertAudio(&cvt) != 0) return {};
  out.Pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
  out.Chunk = lib.Mix_QuickLoad_RAW(out.Pcm.data(), static_cast<Uint32>(out.Pcm.size()));
  return out;
}

}  // namespace qdro
