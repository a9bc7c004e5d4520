// A minimal Standard MIDI File writer (format 1).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace qdro::art {

class MidiTrack {
public:
  void name(const QString& text);
  void tempo(double bpm);
  void timeSignature(int beatsPerBar);
  void program(int channel, int instrument);
  void controller(int channel, int number, int value);
  void note(int channel, std::uint32_t start, std::uint32_t length, int key, int velocity);
  // Keeps the track running at least until this tick (a breath of silence at the end).
  void endAt(std::uint32_t tick) { endTick_ = tick; }
  // The track's bytes, with its end, delta times and the "MTrk" header.
  QByteArray chunk() const;

private:
  struct Event {
    std::uint32_t tick;
    int order;  // note-offs sort before note-ons at the same tick
    QByteArray bytes;
  };
  void add(std::uint32_t tick, int order, QByteArray bytes);
  std::vector<Event> events_;
  std::uint32_t endTick_ = 0;
};

constexpr int kTicksPerQuarter = 480;

// A format-1 file of the given tracks.
QByteArray midiFile(const std::vector<MidiTrack>& tracks);

}  // namespace qdro::art
