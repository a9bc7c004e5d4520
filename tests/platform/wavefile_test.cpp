/*
 * Builds RIFF/WAVE files byte by byte and checks ParseWave against them. Small helpers assemble
 * little-endian fields, chunks and the RIFF wrapper, and three table-driven or looped tests feed
 * the parser well-formed files, broken ones and random bytes. A good file must yield its declared
 * channels, rate and bit depth, with the data bytes cut to whole frames. A bad file must yield no
 * value, and random input must never give a sample with empty frames.
 */
#include "platform/wavefile.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <QtEndian>

namespace qdro {
namespace {

// Only the low 16 bits of v are kept, so a format code such as 0xFFFE fits, while a value above
// 65535 would wrap.
QByteArray le16(int v) {
  QByteArray b(2, '\0');
  qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
  return b;
}

QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian<quint32>(v, b.data());
  return b;
}

// A chunk with its true size and the pad byte an odd size needs.
QByteArray chunk(const char* id, const QByteArray& body) {
  // The size field counts the body only, not the pad byte: a 7-byte body gives size 7 and 16 bytes
  // in all (8 header, 7 body, 1 pad).
  QByteArray c = QByteArray(id) + le32(static_cast<quint32>(body.size())) + body;
  if (body.size() % 2) c += '\0';
  return c;
}

QByteArray format(int code, int channels, int rate, int bits) {
  // Bytes per frame: 2 channels of 16 bits give 4, so at 44100 Hz the byte-rate field is 176400.
  const int align = channels * bits / 8;
  return chunk("fmt ", le16(code) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) +
                           le16(bits));
}

QByteArray riff(const QByteArray& chunks) {
  // The RIFF size counts the 4-byte WAVE tag and the chunks, but not the 8 bytes of "RIFF" and the
  // size field.
  return "RIFF" + le32(static_cast<quint32>(chunks.size() + 4)) + "WAVE" + chunks;
}

QByteArray frames(int n) {
  QByteArray b;
  // Each byte depends only on its index, so frames(n) is the first n bytes of frames(m) for any m
  // > n; the cases rely on this to expect a cut-down data chunk.
  for (int i = 0; i < n; ++i) b += char(i * 37 + 1);
  return b;
}

struct TGoodCase {
  const char* Name;
  QByteArray File;
  int Channels, Rate, Bits;
  QByteArray Frames;
};

TEST(WaveFile, ReadsPcmSamples) {
  // In the odd-data case, 11 bytes of 4-byte frames hold 2 whole frames, so only the first 8 bytes
  // come back; the long format chunk carries 18 bytes, 2 more than the 16 that PCM needs.
  const TGoodCase cases[] = {
      {"8-bit mono", riff(format(1, 1, 11025, 8) + chunk("data", frames(9))), 1, 11025, 8,
       frames(9)},
      {"16-bit stereo", riff(format(1, 2, 44100, 16) + chunk("data", frames(16))), 2, 44100, 16,
       frames(16)},
      {"8-bit stereo", riff(format(1, 2, 22050, 8) + chunk("data", frames(6))), 2, 22050, 8,
       frames(6)},
      {"16-bit mono", riff(format(1, 1, 8000, 16) + chunk("data", frames(4))), 1, 8000, 16,
       frames(4)},
      {"extra chunk before data",
       riff(format(1, 1, 22050, 16) + chunk("LIST", frames(10)) + chunk("data", frames(8))), 1,
       22050, 16, frames(8)},
      {"odd chunk padded before data",
       riff(chunk("junk", frames(3)) + format(1, 1, 22050, 8) + chunk("fact", frames(5)) +
            chunk("data", frames(7))),
       1, 22050, 8, frames(7)},
      {"odd data keeps whole frames", riff(format(1, 2, 44100, 16) + chunk("data", frames(11))), 2,
       44100, 16, frames(8)},
      {"chunks after data",
       riff(format(1, 1, 8000, 8) + chunk("data", frames(3)) + chunk("LIST", frames(4))), 1, 8000,
       8, frames(3)},
      {"long format chunk",
       riff(chunk("fmt ",
                  le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8) + le16(0)) +
            chunk("data", frames(5))),
       1, 8000, 8, frames(5)},
  };
  for (const auto& c : cases) {
    const auto wave = ParseWave(c.File);
    ASSERT_TRUE(wave.has_value()) << c.Name;
    EXPECT_EQ(wave->Channels, c.Channels) << c.Name;
    EXPECT_EQ(wave->SampleRate, c.Rate) << c.Name;
    EXPECT_EQ(wave->BitsPerSample, c.Bits) << c.Name;
    EXPECT_EQ(wave->Frames, c.Frames) << c.Name;
  }
}

struct TBadCase {
  const char* Name;
  QByteArray File;
};

QByteArray good() { return riff(format(1, 1, 11025, 8) + chunk("data", frames(20))); }

TEST(WaveFile, RefusesTruncatedAndMalformedFiles) {
  QByteArray oversized = good();
  // indexOf("data") + 4 is the chunk's size field; it then claims 1000 bytes while only 20 follow.
  oversized.replace(oversized.indexOf("data") + 4, 4, le32(1000));
  // The LIST chunk declares 0xFFFFFFFF bytes but only 20 follow, so the parser must refuse the
  // file instead of skipping past its end.
  QByteArray hugeChunk = riff(format(1, 1, 11025, 8) + "LIST" + le32(0xFFFFFFFFu) + frames(20));
  // good() starts with the 12-byte RIFF header and the 24-byte format chunk, so left(30) stops
  // inside the format body; indexOf("data") + 6 keeps just 2 of the data chunk's 4 size bytes.
  const TBadCase cases[] = {
      {"empty", QByteArray()},
      {"RIFF only", "RIFF"},
      {"no WAVE tag",
       "RIFF" + le32(100) + "AVI " + format(1, 1, 11025, 8) + chunk("data", frames(4))},
      {"header cut", good().left(30)},
      {"data header cut", good().left(good().indexOf("data") + 6)},
      {"data larger than file", oversized},
      {"chunk size near 4 GiB", hugeChunk},
      {"no data chunk", riff(format(1, 1, 11025, 8))},
      {"no format chunk", riff(chunk("data", frames(8)))},
      {"data before format", riff(chunk("data", frames(8)) + format(1, 1, 11025, 8))},
      {"empty data", riff(format(1, 1, 11025, 8) + chunk("data", QByteArray()))},
      {"data shorter than a frame", riff(format(1, 2, 11025, 16) + chunk("data", frames(3)))},
      {"compressed (ADPCM)", riff(format(2, 1, 11025, 4) + chunk("data", frames(8)))},
      {"float", riff(format(3, 1, 11025, 32) + chunk("data", frames(8)))},
      {"extensible", riff(format(0xFFFE, 1, 11025, 16) + chunk("data", frames(8)))},
      {"24-bit", riff(format(1, 1, 11025, 24) + chunk("data", frames(9)))},
      {"no channels", riff(format(1, 0, 11025, 8) + chunk("data", frames(8)))},
      {"six channels", riff(format(1, 6, 11025, 8) + chunk("data", frames(12)))},
      {"zero rate", riff(format(1, 1, 0, 8) + chunk("data", frames(8)))},
      {"short format chunk",
       riff(chunk("fmt ", le16(1) + le16(1) + le32(8000)) + chunk("data", frames(4)))},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseWave(c.File).has_value()) << c.Name;
}

// Random bytes, bare and behind a valid header, never read outside the buffer
// (the sanitizers watch) and never give a sample without frames.
TEST(WaveFile, SurvivesGarbage) {
  QRandomGenerator gen(20240611);
  // riff() of nothing is exactly 12 bytes, a bare header whose size field says 4 whatever junk
  // follows.
  const QByteArray header = riff(QByteArray()).left(12);
  for (int i = 0; i < 2000; ++i) {
    QByteArray junk(gen.bounded(0, 96), '\0');
    for (char& b : junk) b = static_cast<char>(gen.bounded(256));
    // Junk alone, junk behind a RIFF/WAVE header, and junk where the data chunk would start after
    // a complete format chunk.
    for (const QByteArray& file : {junk, header + junk, good().left(36) + junk}) {
      const auto wave = ParseWave(file);
      if (wave) {
        EXPECT_FALSE(wave->Frames.isEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace qdro
