#pragma once

#include <QByteArray>
#include <optional>

namespace qdro {

// A PCM sample taken from a RIFF/WAVE file held in memory.
struct TWaveData {
  int Channels = 0;
  int SampleRate = 0;
  int BitsPerSample = 0;
  QByteArray Frames;  // the "data" chunk: interleaved little-endian samples
};

// Parses a RIFF/WAVE file with an uncompressed PCM format chunk of 8 or 16 bits.
// Anything else — truncated, malformed, compressed, empty — gives no value.
std::optional<TWaveData> ParseWave(const QByteArray& file);

}  // namespace qdro
