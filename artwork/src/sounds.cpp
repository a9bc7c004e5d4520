#include "sounds.h"

#include <cmath>
#include <utility>

namespace qdro::art {

namespace {

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

Tone pluck(double midi, double seconds, double decay, double level) {
  Tone t;
  t.startHz = t.endHz = noteHz(midi);
  t.seconds = seconds;
  t.decay = decay;
  t.level = level;
  t.partials = {1.0, 0.35, 0.15};
  return t;
}

Tone bell(double midi, double seconds, double level) {
  Tone t = pluck(midi, seconds, 9, level);
  t.partials = {1.0, 0.0, 0.3, 0.0, 0.12};
  t.inharmonic = 0.004;
  t.attack = 0.002;
  return t;
}

Tone glide(double fromHz, double toHz, double seconds, double decay, double level) {
  Tone t;
  t.startHz = fromHz;
  t.endHz = toHz;
  t.seconds = seconds;
  t.decay = decay;
  t.level = level;
  t.partials = {1.0, 0.2};
  return t;
}

// 1: the beat under DEVAZO every 0.8 s; barely there, a soft wooden tick.
Samples beat() {
  Samples s = tone(glide(1400, 900, 0.045, 90, 0.5));
  mixIn(s, noise({0.03, 0.001, 150, 0.2, 1500, 5000, 3000, 11}), 0);
  return finished(s, 0.09);
}

// 2: rolling into pills: a bright little collect blip rising a fifth.
Samples pillCollected() {
  Samples s = tone(pluck(79, 0.12, 22, 0.6));
  mixIn(s, tone(pluck(86, 0.14, 20, 0.5)), 0.04);
  return finished(s, 0.45);
}

// 3: rolling into an emptied cell: a dull, falling thup.
Samples emptyEntered() {
  Samples s = tone(glide(330, 190, 0.14, 22, 0.7));
  mixIn(s, noise({0.06, 0.002, 50, 0.3, 120, 900, 400, 12}), 0);
  return finished(s, 0.4);
}

// 4, 16: a move that cannot be made: a short low double bonk.
Samples refused(double midi) {
  Tone t = pluck(midi, 0.09, 30, 0.6);
  t.partials = {1.0, 0.5, 0.3, 0.2};
  Samples s = tone(t);
  mixIn(s, tone(t), 0.11);
  return finished(s, 0.4);
}

// 5: a group of bricks pops away: soft pop and an airy whoosh.
Samples groupPopped() {
  Samples s = tone(glide(600, 160, 0.06, 40, 0.6));
  mixIn(s, noise({0.26, 0.03, 13, 0.6, 500, 6000, 1500, 13}), 0.01);
  return finished(s, 0.45);
}

// 6: points added: a bright two-note chime.
Samples pointsChime() {
  Samples s = tone(bell(88, 0.32, 0.5));
  mixIn(s, tone(bell(95, 0.3, 0.4)), 0.06);
  return finished(s, 0.42);
}

// 7: an empty column closes: a low thud with a short sliding scrape.
Samples columnClosed() {
  Samples s = tone(glide(210, 105, 0.22, 14, 0.8));
  mixIn(s, noise({0.18, 0.02, 16, 0.35, 150, 1200, 500, 14}), 0);
  return finished(s, 0.5);
}

// 8: an object of the applied kind is in the way: a sharp metallic tink-tink.
Samples identicalHit() {
  Tone t = bell(93, 0.08, 0.5);
  t.inharmonic = 0.02;
  Samples s = tone(t);
  mixIn(s, tone(t), 0.09);
  return finished(s, 0.35);
}

// 9: a click on nothing: a small dry click.
Samples emptyClick() {
  Samples s = noise({0.035, 0.001, 110, 0.6, 800, 3000, 2000, 15});
  mixIn(s, tone(glide(500, 420, 0.03, 80, 0.4)), 0);
  return finished(s, 0.28);
}

// 10: an object and its counterpart dissolve: a quick rising sparkle.
Samples dissolved() {
  Samples s;
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    mixIn(s, tone(bell(notes[i], 0.2, 0.35)), 0.045 * i);
  }
  mixIn(s, noise({0.3, 0.02, 10, 0.15, 3000, 9000, 9000, 16}), 0);
  return finished(s, 0.42);
}

// 11: a dormant object wakes up: a soft upward bloop.
Samples wokenUp() {
  Tone t = glide(260, 620, 0.16, 12, 0.6);
  t.attack = 0.015;
  return finished(tone(t), 0.38);
}

// 12: an object falls asleep: a soft falling sigh.
Samples putToSleep() {
  Tone t = glide(520, 230, 0.26, 8, 0.6);
  t.attack = 0.02;
  t.partials = {1.0, 0.3, 0.1};
  return finished(tone(t), 0.38);
}

// 13: another kind chosen in the palette: a light high tick.
Samples kindChosen() {
  Samples s = tone(pluck(96, 0.06, 50, 0.5));
  mixIn(s, noise({0.02, 0.001, 200, 0.2, 3000, 8000, 8000, 17}), 0);
  return finished(s, 0.3);
}

// 14: two plates mix into a new colour: a swirl of two notes meeting in a third.
Samples platesMixed() {
  Samples s = tone(glide(noteHz(72), noteHz(76), 0.22, 9, 0.45));
  mixIn(s, tone(glide(noteHz(84), noteHz(79), 0.22, 9, 0.35)), 0);
  mixIn(s, noise({0.2, 0.04, 12, 0.2, 800, 3000, 6000, 18}), 0);
  return finished(s, 0.4);
}

// 15: two equal plates vanish: a pop and a clear chime.
Samples platesVanished() {
  Samples s = tone(glide(700, 200, 0.05, 50, 0.5));
  mixIn(s, tone(bell(91, 0.3, 0.45)), 0.03);
  mixIn(s, tone(bell(84, 0.3, 0.35)), 0.03);
  return finished(s, 0.42);
}

// 17: the board is solved: a little fanfare arpeggio with a final chord.
Samples solved() {
  Samples s;
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    mixIn(s, tone(pluck(notes[i], 0.5, 5, 0.35)), 0.1 * i);
  }
  for (double n : {76.0, 79.0, 84.0, 88.0}) {
    mixIn(s, tone(bell(n, 0.5, 0.22)), 0.4);
  }
  return finished(s, 0.5);
}

// 18: no move left: three gentle falling notes.
Samples stuck() {
  Samples s;
  const double notes[] = {67, 63, 60};
  for (int i = 0; i < 3; ++i) {
    Tone t = pluck(notes[i], i == 2 ? 0.5 : 0.3, 5, 0.45);
    t.partials = {1.0, 0.4, 0.2, 0.1};
    mixIn(s, tone(t), 0.18 * i);
  }
  return finished(s, 0.45);
}

}  // namespace

std::vector<Samples> waveSamples() {
  const std::pair<TSound, Samples> made[] = {
      {TSound::DevazoBeat, beat()},
      {TSound::DevazoPills, pillCollected()},
      {TSound::DevazoEmptied, emptyEntered()},
      {TSound::DevazoRefused, refused(52)},
      {TSound::ZeruGroup, groupPopped()},
      {TSound::ZeruPoints, pointsChime()},
      {TSound::ZeruColumn, columnClosed()},
      {TSound::RuvuvHit, identicalHit()},
      {TSound::RuvuvNothing, emptyClick()},
      {TSound::RuvuvDissolve, dissolved()},
      {TSound::RuvuvWake, wokenUp()},
      {TSound::RuvuvDormant, putToSleep()},
      {TSound::RuvuvSelect, kindChosen()},
      {TSound::ZidavMix, platesMixed()},
      {TSound::ZidavVanish, platesVanished()},
      {TSound::ZidavRefused, refused(50)},
      {TSound::Solved, solved()},
      {TSound::NoMoves, stuck()},
  };
  std::vector<Samples> list(kSampleCount);
  for (const auto& [sound, samples] : made) list[static_cast<std::size_t>(sound) - 1] = samples;
  return list;
}

}  // namespace qdro::art
