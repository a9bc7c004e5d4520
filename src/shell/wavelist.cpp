/*
 * Loads each built-in sample from the Qt resources, leaving its entry empty when the resource
 * cannot be opened or ParseWave rejects it.
 */
#include "shell/wavelist.h"

#include <QFile>

namespace qdro {

TWaveList LoadWaveList() {
  TWaveList list;
  for (int n = 1; n <= kSampleCount; ++n) {
    // Numbers are padded to two digits, so sample 3 is wave03.wav.
    QFile file(QStringLiteral(":/media/wave%1.wav").arg(n, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (auto wave = ParseWave(file.readAll())) list[n - 1] = std::move(*wave);
  }
  return list;
}

}  // namespace qdro
