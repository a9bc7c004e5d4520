// Every sound sample is a short, clean 16-bit PCM WAV file; every tune a valid
// Standard MIDI file of one to three minutes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace {

// A missing or unreadable file reads as empty, which parseWav rejects for being under 12 bytes.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These helpers read without bounds checks, so callers must first confirm the bytes exist.
std::uint32_t le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

// Samples are read as signed 16-bit values whatever bits says; the test checks bits on its own.
struct Wave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks; nullopt for anything that is not a plain PCM WAV file.
std::optional<Wave> parseWav(const QByteArray& b) {
  // The RIFF size counts everything after the first eight bytes, so a 1044-byte file must declare
  // 1036.
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE" ||
      le32(b, 4) + 8 != static_cast<std::uint32_t>(b.size())) {
    return std::nullopt;
  }
  Wave w;
  bool haveFormat = false;
  qsizetype at = 12;
  // Each chunk is a four-byte id, a four-byte little-endian length, then a body padded to an even
  // length.
  while (at + 8 <= b.size()) {
    const QByteArray id = b.mid(at, 4);
    const std::uint32_t len = le32(b, at + 4);
    // A chunk that runs past the file's end rejects the whole file.
    if (at + 8 + len > static_cast<std::uint32_t>(b.size())) {
      return std::nullopt;
    }
    if (id == "fmt ") {
      // Format code 1 is uncompressed PCM. Channels, sample rate and bits per sample sit at body
      // offsets 2, 4 and 14.
      if (len < 16 || le16(b, at + 8) != 1) {
        return std::nullopt;
      }
      w.channels = le16(b, at + 10);
      w.rate = static_cast<int>(le32(b, at + 12));
      w.bits = le16(b, at + 22);
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      // Reads byte pairs, so an odd final byte is dropped.
      for (std::uint32_t i = 0; i + 1 < len; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(le16(b, at + 8 + i)));
      }
      return w;
    }
    // An odd length skips one pad byte: a chunk of length 5 advances by 14.
    at += 8 + len + (len & 1);
  }
  // Reached when the chunks end without a data chunk following a format chunk.
  return std::nullopt;
}

class WaveSamples : public ::testing::TestWithParam<int> {};

TEST_P(WaveSamples, AreShortCleanMonoPcm) {
  const QString name = QStringLiteral("wave%1.wav").arg(GetParam(), 2, 10, QLatin1Char('0'));
  const auto w = parseWav(readFile(QStringLiteral(QDRO_MEDIA_DIR "/") + name));
  ASSERT_TRUE(w.has_value()) << name.toStdString();
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->bits, 16);
  // Fatal here, because the duration below divides by the rate.
  ASSERT_GT(w->rate, 8000);
  ASSERT_GT(w->samples.size(), 100u);
  // For mono, samples equal frames: 22050 samples at 44100 Hz give 0.5 s.
  const double seconds = static_cast<double>(w->samples.size()) / w->rate;
  EXPECT_LT(seconds, 1.0);
  // No click at either end, no clipping, no offset.
  EXPECT_LT(std::abs(w->samples.front()), 200);
  EXPECT_LT(std::abs(w->samples.back()), 200);
  double sum = 0;
  int peak = 0;
  for (std::int16_t s : w->samples) {
    sum += s;
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  EXPECT_LT(peak, 32000);
  EXPECT_GT(peak, 1000) << "audible";
  // The mean sample value, the DC offset, must stay within 300 of zero.
  EXPECT_LT(std::abs(sum / static_cast<double>(w->samples.size())), 300.0);
}

// Range excludes its end, so 19 yields the parameters 1 to 18.
INSTANTIATE_TEST_SUITE_P(AllEighteen, WaveSamples, ::testing::Range(1, 19));

// A summary of a Standard MIDI file, from a parser that checks every event's length.
struct MidiSummary {
  int tracks = 0;
  int notesOn = 0;
  int notesOff = 0;
  double seconds = 0;
};

// Big-endian read of n bytes: 00 00 01 E0 gives 480.
std::uint32_t be(const QByteArray& b, qsizetype at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) {
    v = v << 8 | static_cast<unsigned char>(b[at + i]);
  }
  return v;
}

// Variable-length quantity of seven bits per byte, with the high bit set on all but the last byte.
// The bytes 81 00 give 128. More than four bytes, or running out at end, gives false.
bool readVarLen(const QByteArray& b, qsizetype& at, qsizetype end, std::uint32_t& v) {
  v = 0;
  for (int i = 0; i < 4 && at < end; ++i) {
    const auto c = static_cast<unsigned char>(b[at++]);
    v = v << 7 | (c & 0x7f);
    if ((c & 0x80) == 0) {
      return true;
    }
  }
  return false;
}

// Parses one track, adding tempo changes (absolute tick -> microseconds per quarter).
bool parseTrack(const QByteArray& b, qsizetype at, qsizetype end, MidiSummary& s,
                std::map<std::uint64_t, std::uint32_t>& tempos, std::uint64_t& lastTick) {
  std::uint64_t tick = 0;
  int status = 0;
  while (at < end) {
    std::uint32_t delta = 0;
    // A delta time must be followed by at least one byte of the event.
    if (!readVarLen(b, at, end, delta) || at >= end) {
      return false;
    }
    tick += delta;
    int c = static_cast<unsigned char>(b[at]);
    // A byte with the high bit set is a new status. Otherwise the previous status is reused and
    // this byte is already data (running status).
    if (c & 0x80) {
      status = c;
      ++at;
    } else if (status == 0) {
      return false;  // running status without a status
    }
    if (status == 0xff) {
      const int type = static_cast<unsigned char>(b[at++]);
      std::uint32_t len = 0;
      if (!readVarLen(b, at, end, len) || at + len > end) {
        return false;
      }
      // A set-tempo event carries three big-endian bytes of microseconds per quarter note; a later
      // change at the same tick replaces an earlier one, across all tracks.
      if (type == 0x51 && len == 3) {
        tempos[tick] = be(b, at, 3);
      }
      at += len;
      // The end-of-track event must take the track's last bytes; lastTick keeps the latest end
      // over all tracks.
      if (type == 0x2f) {
        lastTick = std::max(lastTick, tick);
        return at == end;
      }
      continue;
    }
    const int kind = status & 0xf0;
    // Program change and channel pressure carry one data byte; other channel messages carry two.
    const int dataBytes = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
    if (status == 0xf0 || status == 0xf7 || at + dataBytes > end) {
      return false;
    }
    // A note-on with velocity 0 counts as a note-off.
    if (kind == 0x90 && b[at + 1] != 0) {
      ++s.notesOn;
    } else if (kind == 0x80 || kind == 0x90) {
      ++s.notesOff;
    }
    at += dataBytes;
  }
  return false;  // no end-of-track event
}

std::optional<MidiSummary> parseMidi(const QByteArray& b) {
  // The header chunk's length must be 6; the track count sits at offset 10 and the division at
  // offset 12.
  if (b.size() < 14 || !b.startsWith("MThd") || be(b, 4, 4) != 6) {
    return std::nullopt;
  }
  MidiSummary s;
  const std::uint32_t declared = be(b, 10, 2);
  const std::uint32_t division = be(b, 12, 2);
  // A division with the top bit set is SMPTE timing, which this parser rejects; zero would divide
  // by zero below.
  if (division == 0 || (division & 0x8000) != 0) {
    return std::nullopt;
  }
  // Until a set-tempo event, the tempo is 500000 microseconds per quarter note, the standard MIDI
  // default.
  std::map<std::uint64_t, std::uint32_t> tempos{{0, 500000}};
  std::uint64_t lastTick = 0;
  qsizetype at = 14;
  while (at + 8 <= b.size()) {
    const std::uint32_t len = be(b, at + 4, 4);
    if (b.mid(at, 4) != "MTrk" || at + 8 + len > b.size() ||
        !parseTrack(b, at + 8, at + 8 + len, s, tempos, lastTick)) {
      return std::nullopt;
    }
    ++s.tracks;
    at += 8 + len;
  }
  // Trailing bytes after the last track, or a track count unequal to the header's, reject the
  // file.
  if (at != b.size() || s.tracks != static_cast<int>(declared)) {
    return std::nullopt;
  }
  // Time to the last event, through every tempo change.
  double micros = 0;
  // Each tempo span is its ticks up to the next change or lastTick, times microseconds per
  // quarter, divided by ticks per quarter. With division 480 and tempo 500000, 48000 ticks give 50
  // s.
  for (auto it = tempos.begin(); it != tempos.end() && it->first < lastTick; ++it) {
    const auto next = std::next(it);
    const std::uint64_t until = next == tempos.end() ? lastTick : std::min(next->first, lastTick);
    micros += static_cast<double>(until - it->first) * it->second / division;
  }
  s.seconds = micros / 1e6;
  return s;
}

TEST(Music, AtLeastThreeValidPiecesOfOneToThreeMinutes) {
  const QDir dir(QStringLiteral(QDRO_SHEET_DIR));
  // Only regular files, sorted by name.
  const QStringList names = dir.entryList({"*.mid"}, QDir::Files, QDir::Name);
  EXPECT_GE(names.size(), 3);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const auto m = parseMidi(readFile(dir.filePath(name)));
    ASSERT_TRUE(m.has_value());
    EXPECT_GE(m->tracks, 2);
    EXPECT_GT(m->notesOn, 100);
    // Compares counts only; it does not pair each note-off with its note-on.
    EXPECT_EQ(m->notesOn, m->notesOff) << "every note is released";
    EXPECT_GE(m->seconds, 60.0);
    EXPECT_LE(m->seconds, 180.0);
  }
}

}  // namespace
