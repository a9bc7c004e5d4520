// Each piece is written from a chord plan and a style: a melody grown from short rhythmic
// motifs that come back, over broken chords, a bass and a soft pad, in the form
// intro - A - A - B - A - ending.
#include "music.h"

#include "canvas.h"
#include "midi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace qdro::art {

namespace {

enum class Accompaniment { BrokenEighths, RisingArpeggio, Waltz };

struct Style {
  QString fileName;
  QString title;
  double bpm;
  int beatsPerBar;
  int root;                  // MIDI key of the tonic, melody octave
  std::array<int, 7> scale;  // semitones of the seven degrees
  std::vector<int> planA;    // chord (scale degree of its root) per bar
  std::vector<int> planB;
  int melody, chords, bass, pad;  // General MIDI programs
  Accompaniment accompaniment;
  std::vector<int> form;  // sections after the intro: 0 = A, 1 = B
  std::uint32_t seed;
  // Evens out the pieces' loudness as the game plays them (bench_audio_levels
  // measures it), so that each sits about 8 dB under the sound samples. Half of
  // it goes to the channel volumes, half to the velocities: both act on a
  // curve of about 40 dB per decade.
  double levelDb;

  // A channel volume or velocity at the piece's level.
  int level(int value) const {
    const double scaled = value * std::pow(10.0, levelDb / 80);
    return std::clamp(static_cast<int>(std::lround(scaled)), 1, 127);
  }
};

constexpr int kMelodyCh = 0, kChordCh = 1, kBassCh = 2, kPadCh = 3;

struct Voices {
  MidiTrack melody, chords, bass, pad;
};

int pitchOf(const Style& s, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  const int inScale = degree - 7 * octave;
  return s.root + 12 * octave + s.scale[static_cast<std::size_t>(inScale)];
}

bool isChordTone(int degree, int chord) {
  const int d = ((degree - chord) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4;
}

// The chord tone next to `from` in direction `dir`, never `from` itself. Triad tones lie
// at most three scale steps apart, so one is always found within a fourth.
int chordToneToward(int from, int dir, int chord) {
  int step = 1;
  while (step < 3 && !isChordTone(from + dir * step, chord)) {
    ++step;
  }
  return from + dir * step;
}

// Rhythms of one bar in eighths; 0 marks a rest of one eighth.
std::vector<int> barRhythm(Rng& rng, int beatsPerBar) {
  static const std::vector<std::vector<int>> four{{2, 2, 2, 2}, {3, 1, 2, 2},    {2, 1, 1, 4},
                                                  {4, 2, 2},    {1, 1, 2, 2, 2}, {2, 2, 4},
                                                  {3, 1, 4},    {2, 2, 1, 1, 2}};
  static const std::vector<std::vector<int>> three{{2, 2, 2},    {4, 2}, {3, 1, 2},
                                                   {2, 1, 1, 2}, {2, 4}, {1, 1, 2, 2}};
  const auto& pool = beatsPerBar == 3 ? three : four;
  return pool[rng.next() % pool.size()];
}

struct Note {
  std::uint32_t start;
  std::uint32_t length;
  int degree;
};

struct Contour {
  int degree = 4;
  int dir = 1;
};

// One bar of melody: a line that rises and falls, landing on chord tones on the beats and
// passing by step between them.
void melodyBar(Rng& rng, const std::vector<int>& rhythm, int chord, Contour& c,
               std::uint32_t barStart, std::vector<Note>& out) {
  constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
  std::uint32_t at = barStart;
  for (int len : rhythm) {
    if (c.degree >= 9 || c.degree <= -1 || rng.next() % 4 == 0) {
      c.dir = c.degree >= 9 ? -1 : c.degree <= -1 ? 1 : -c.dir;
    }
    const bool onBeat = (at - barStart) % kTicksPerQuarter == 0;
    if (onBeat) {
      c.degree = chordToneToward(c.degree, c.dir, chord);
    } else {
      c.degree += c.dir;
    }
    out.push_back({at, static_cast<std::uint32_t>(len) * kEighth, c.degree});
    at += static_cast<std::uint32_t>(len) * kEighth;
  }
}

// An eight-bar melody: motif, answer, motif again, and a cadence on the tonic.
std::vector<Note> melodySection(const Style& s, const std::vector<int>& plan, std::uint32_t seed,
                                std::uint32_t start) {
  const std::uint32_t bar = static_cast<std::uint32_t>(s.beatsPerBar) * kTicksPerQuarter;
  Rng rhythmRng(seed);
  const std::vector<int> motifA = barRhythm(rhythmRng, s.beatsPerBar);
  const std::vector<int> motifB = barRhythm(rhythmRng, s.beatsPerBar);
  const std::vector<int> closing = barRhythm(rhythmRng, s.beatsPerBar);
  std::vector<Note> notes;
  Contour contour;
  for (std::size_t b = 0; b < plan.size(); ++b) {
    Rng pitchRng(seed * 31 + static_cast<std::uint32_t>(b % 4));
    const bool last = b + 1 == plan.size();
    const std::vector<int>& rhythm = b % 2 == 0 ? motifA : (b % 4 == 3 ? closing : motifB);
    const std::uint32_t at = start + static_cast<std::uint32_t>(b) * bar;
    if (last) {  // end on a long tonic
      notes.push_back({at, bar, contour.degree >= 4 ? 7 : 0});
      continue;
    }
    melodyBar(pitchRng, rhythm, plan[b], contour, at, notes);
  }
  return notes;
}

void playMelody(const Style& s, const std::vector<Note>& notes, Voices& v) {
  for (const Note& n : notes) {
    const bool strong = n.start % kTicksPerQuarter == 0;
    const int velocity = strong ? 72 : 62;
    v.melody.note(kMelodyCh, n.start, n.length - 12, pitchOf(s, n.degree), s.level(velocity));
  }
}

void accompanyBar(const Style& s, int chord, std::uint32_t at, Voices& v) {
  const std::uint32_t bar = static_cast<std::uint32_t>(s.beatsPerBar) * kTicksPerQuarter;
  const std::uint32_t eighth = kTicksPerQuarter / 2;
  const int low = chord - 7;  // an octave below the melody
  switch (s.accompaniment) {
    case Accompaniment::BrokenEighths: {
      const int shape[8] = {0, 4, 7, 4, 2, 4, 7, 4};
      for (int i = 0; i < 2 * s.beatsPerBar; ++i) {
        v.chords.note(kChordCh, at + static_cast<std::uint32_t>(i) * eighth, eighth,
                      pitchOf(s, low + shape[i % 8]), s.level(i % 2 == 0 ? 52 : 42));
      }
      break;
    }
    case Accompaniment::RisingArpeggio: {
      const int shape[8] = {0, 4, 7, 9, 11, 9, 7, 4};
      for (int i = 0; i < 2 * s.beatsPerBar; ++i) {
        // Notes ring for a quarter, until the same key comes round again.
        const std::uint32_t start = at + static_cast<std::uint32_t>(i) * eighth;
        v.chords.note(kChordCh, start, std::min(2 * eighth, at + bar - start),
                      pitchOf(s, low - 7 + shape[i % 8]) + 12, s.level(i == 0 ? 50 : 40));
      }
      break;
    }
    case Accompaniment::Waltz: {
      for (int beat = 1; beat < s.beatsPerBar; ++beat) {
        for (int t : {2, 4, 7}) {
          v.chords.note(kChordCh, at + static_cast<std::uint32_t>(beat) * kTicksPerQuarter,
                        kTicksPerQuarter - 40, pitchOf(s, low + t), s.level(40));
        }
      }
      break;
    }
  }
  v.bass.note(kBassCh, at, kTicksPerQuarter * 2 - 30, pitchOf(s, chord - 14), s.level(62));
  if (s.beatsPerBar == 4) {
    v.bass.note(kBassCh, at + 2 * kTicksPerQuarter, kTicksPerQuarter * 2 - 30,
                pitchOf(s, chord - 14 + 4), s.level(54));
  }
  for (int t : {0, 2, 4}) {
    v.pad.note(kPadCh, at, bar, pitchOf(s, low + t), s.level(34));
  }
}

Tune compose(const Style& s) {
  Voices v;
  MidiTrack conductor;
  conductor.name(s.title);
  conductor.tempo(s.bpm);
  conductor.timeSignature(s.beatsPerBar);
  const std::array<std::pair<int, int>, 4> setup{
      {{kMelodyCh, s.melody}, {kChordCh, s.chords}, {kBassCh, s.bass}, {kPadCh, s.pad}}};
  const std::array<int, 4> volumes{100, 80, 90, 62};
  MidiTrack* tracks[] = {&v.melody, &v.chords, &v.bass, &v.pad};
  for (std::size_t i = 0; i < setup.size(); ++i) {
    tracks[i]->program(setup[i].first, setup[i].second);
    tracks[i]->controller(setup[i].first, 7, s.level(volumes[i]));
    tracks[i]->controller(setup[i].first, 91, 70);  // reverb
    tracks[i]->controller(setup[i].first, 10, 64 + (static_cast<int>(i) % 2 == 0 ? -12 : 12));
  }
  const std::uint32_t bar = static_cast<std::uint32_t>(s.beatsPerBar) * kTicksPerQuarter;
  std::uint32_t at = 0;
  auto chordsFor = [&](const std::vector<int>& plan) {
    for (int chord : plan) {
      accompanyBar(s, chord, at, v);
      at += bar;
    }
  };
  chordsFor({s.planA[0], s.planA[1]});  // intro
  for (int part : s.form) {
    const std::vector<int>& plan = part == 0 ? s.planA : s.planB;
    playMelody(s, melodySection(s, plan, s.seed + static_cast<std::uint32_t>(part), at), v);
    chordsFor(plan);
  }
  // Ending: the tonic held, a last low note, then a breath of silence before a repeat.
  v.bass.note(kBassCh, at, 2 * bar, pitchOf(s, -14), s.level(58));
  for (int t : {0, 2, 4, 7}) {
    v.pad.note(kPadCh, at, 2 * bar, pitchOf(s, -7 + t), s.level(36));
  }
  v.melody.note(kMelodyCh, at, bar, pitchOf(s, 0), s.level(60));
  at += 2 * bar + bar / 2;
  conductor.endAt(at);
  const double seconds = static_cast<double>(at) / kTicksPerQuarter * 60.0 / s.bpm;
  return {s.fileName, midiFile({conductor, v.melody, v.chords, v.bass, v.pad}), seconds};
}

const std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

}  // namespace

std::vector<Tune> tunes() {
  const std::vector<Style> styles{
      {"01-morning-marimba.mid",
       "Morning Marimba",
       104,
       4,
       72,
       kMajor,
       {0, 4, 5, 3, 0, 4, 3, 0},
       {5, 3, 0, 4, 1, 4, 0, 0},
       12,
       24,
       32,
       48,
       Accompaniment::BrokenEighths,
       {0, 0, 1, 0},
       1001,
       1.0},
      {"02-evening-piano.mid",
       "Evening Piano",
       72,
       4,
       69,
       kMinor,
       {0, 5, 2, 6, 0, 3, 4, 0},
       {5, 6, 0, 0, 3, 4, 0, 0},
       0,
       0,
       32,
       49,
       Accompaniment::RisingArpeggio,
       {0, 0, 1, 0},
       2002,
       5.0},
      {"03-garden-waltz.mid",
       "Garden Waltz",
       126,
       3,
       74,
       kMajor,
       {0, 5, 1, 4, 0, 3, 4, 0},
       {3, 0, 1, 4, 5, 1, 4, 0},
       73,
       46,
       45,
       89,
       Accompaniment::Waltz,
       {0, 0, 1, 0, 1, 0},
       3003,
       -4.0},
  };
  std::vector<Tune> out;
  out.reserve(styles.size());
  for (const Style& s : styles) {
    out.push_back(compose(s));
  }
  return out;
}

}  // namespace qdro::art
