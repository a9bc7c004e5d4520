/*
 * Walks the RIFF chunks after the 12-byte header and reads the PCM format from "fmt ". It returns
 * the first "data" chunk, cut to whole frames. A bad chunk, a data chunk before the format or no
 * data chunk at all gives no value.
 */
#include "platform/wavefile.h"

#include <QtEndian>

namespace qdro {

namespace {

struct TChunk {
  QByteArray Id;
  qsizetype Body = 0;
  qsizetype Size = 0;
};

uint32_t le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}

uint16_t le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}

// The chunk header at `at`, or none when its header or body runs past the end.
std::optional<TChunk> chunkAt(const QByteArray& file, qsizetype at) {
  if (at + 8 > file.size()) return std::nullopt;
  const qsizetype size = le32(file, at + 4);
  // The size is compared with the bytes left rather than added to at, so a size near 4 GiB cannot
  // overflow: at 12 in a 100-byte file, a size of 90 exceeds the 80 bytes left.
  if (size > file.size() - at - 8) return std::nullopt;
  return TChunk{file.mid(at, 4), at + 8, size};
}

bool readFormat(const QByteArray& file, const TChunk& c, TWaveData& out) {
  // At least 16 bytes keep the reads at +2, +4 and +14 inside the body.
  if (c.Size < 16 || le16(file, c.Body) != 1) return false;  // 1: uncompressed PCM
  out.Channels = le16(file, c.Body + 2);
  out.SampleRate = static_cast<int>(le32(file, c.Body + 4));
  out.BitsPerSample = le16(file, c.Body + 14);
  return out.Channels >= 1 && out.Channels <= 2 && out.SampleRate >= 1000 &&
         out.SampleRate <= 192000 && (out.BitsPerSample == 8 || out.BitsPerSample == 16);
}

}  // namespace

std::optional<TWaveData> ParseWave(const QByteArray& file) {
  if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE") return std::nullopt;
  TWaveData wave;
  bool haveFormat = false;
  for (qsizetype at = 12; at < file.size();) {
    const auto chunk = chunkAt(file, at);
    if (!chunk) return std::nullopt;
    if (chunk->Id == "fmt ") {
      if (!readFormat(file, *chunk, wave)) return std::nullopt;
      haveFormat = true;
    } else if (chunk->Id == "data") {
      if (!haveFormat) return std::nullopt;
      const int frameBytes = wave.Channels * wave.BitsPerSample / 8;
      // Drops a trailing partial frame: 16-bit stereo has 4-byte frames, so 10 bytes keep 8.
      const qsizetype whole = chunk->Size - chunk->Size % frameBytes;
      if (whole == 0) return std::nullopt;  // not even one frame: nothing to play
      wave.Frames = file.mid(chunk->Body, whole);
      return wave;
    }
    at = chunk->Body + chunk->Size + (chunk->Size & 1);  // chunks are word-aligned
  }
  return std::nullopt;
}

}  // namespace qdro
