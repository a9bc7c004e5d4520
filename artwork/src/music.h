// The background music: a few short original pieces as General MIDI files.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qdro::art {

struct Tune {
  QString fileName;
  QByteArray midi;
  double seconds;  // playing time, for the record
};

std::vector<Tune> tunes();

}  // namespace qdro::art
