/*
 * Writes Standard MIDI File bytes. Each MidiTrack collects events as an absolute tick, a sort key
 * and raw message bytes; chunk sorts them, turns the ticks into variable-length delta times and
 * adds end-of-track and the MTrk header. midiFile puts an MThd header (format 1, the track count,
 * 480 ticks per quarter) before the chunks, in the order given.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>

namespace qdro::art {

namespace {

void appendBE(QByteArray& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) {
    out.append(static_cast<char>((v >> (8 * i)) & 0xff));
  }
}

// Seven bits per byte, with the high bit set on all but the last, built low group first and
// written reversed: 480 becomes 0x83 0x60.
void appendVarLen(QByteArray& out, std::uint32_t v) {
  char buf[5];
  int n = 0;
  buf[n++] = static_cast<char>(v & 0x7f);
  while ((v >>= 7) != 0) {
    buf[n++] = static_cast<char>((v & 0x7f) | 0x80);
  }
  while (n > 0) {
    out.append(buf[--n]);
  }
}

QByteArray bytesOf(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) {
    b.append(static_cast<char>(v));
  }
  return b;
}

}  // namespace

void MidiTrack::add(std::uint32_t tick, int order, QByteArray bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::name(const QString& text) {
  const QByteArray t = text.toLatin1();
  QByteArray b = bytesOf({0xff, 0x03});
  appendVarLen(b, static_cast<std::uint32_t>(t.size()));
  b.append(t);
  add(0, 0, b);
}

void MidiTrack::tempo(double bpm) {
  // Tempo is microseconds per quarter note: 120 bpm gives 500000.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / bpm));
  QByteArray b = bytesOf({0xff, 0x51, 0x03});
  appendBE(b, micros, 3);
  add(0, 0, b);
}

void MidiTrack::timeSignature(int beatsPerBar) {
  // Denominator 2 stands for 2^2, a quarter note; then 24 MIDI clocks per click and 8
  // thirty-seconds per quarter.
  add(0, 0, bytesOf({0xff, 0x58, 0x04, beatsPerBar, 2, 24, 8}));
}

void MidiTrack::program(int channel, int instrument) {
  add(0, 1, bytesOf({0xc0 | channel, instrument}));
}

void MidiTrack::controller(int channel, int number, int value) {
  add(0, 1, bytesOf({0xb0 | channel, number, value}));
}

void MidiTrack::note(int channel, std::uint32_t start, std::uint32_t length, int key,
                     int velocity) {
  // At one tick, meta events (order 0) and setup (1) come first, then note-offs (2) before
  // note-ons (3), so a repeated key is released before it starts again.
  add(start, 3, bytesOf({0x90 | channel, key, velocity}));
  add(start + length, 2, bytesOf({0x80 | channel, key, 0}));
}

QByteArray MidiTrack::chunk() const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  QByteArray body;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    appendVarLen(body, e.tick - now);
    now = e.tick;
    body.append(e.bytes);
  }
  // If endAt is earlier than the last event, end-of-track follows with delta 0.
  appendVarLen(body, std::max(endTick_, now) - now);
  body.append(bytesOf({0xff, 0x2f, 0x00}));
  QByteArray out("MTrk");
  appendBE(out, static_cast<std::uint32_t>(body.size()), 4);
  out.append(body);
  return out;
}

QByteArray midiFile(const std::vector<MidiTrack>& tracks) {
  QByteArray out("MThd");
  appendBE(out, 6, 4);
  appendBE(out, 1, 2);
  appendBE(out, static_cast<std::uint32_t>(tracks.size()), 2);
  appendBE(out, kTicksPerQuarter, 2);
  for (const MidiTrack& t : tracks) {
    out.append(t.chunk());
  }
  return out;
}

}  // namespace qdro::art
