#include "platform/waveout.h"

#include <QRegularExpression>
#include <QtTest>

namespace qdro {

// The tests run without a sound server (private runtime folder) and maybe
// without any device: playing must stay silent, return, and shut down cleanly.
class WaveOutTest : public QObject {
  Q_OBJECT

private:
  static TWaveData tone(int channels, int bits, int frames) {
    return {channels, 22050, bits, QByteArray(frames * channels * bits / 8, '\x40')};
  }

private slots:
  // A sample that never reaches the player thread only shows as a warning from
  // the meta-object system; without a device there is nothing else to hear.
  void init() { QTest::failOnWarning(QRegularExpression("QMetaMethod|QMetaObject")); }

  void destroysRightAfterPlay() {
    const TWaveData wave = tone(1, 8, 2205);
    for (int i = 0; i < 10; ++i) {
      TWaveOut out;
      out.Play(wave);
    }
  }

  void newSampleCutsOffTheOldOne() {
    const TWaveData samples[] = {tone(1, 8, 22050), tone(2, 16, 22050), tone(1, 16, 441)};
    TWaveOut out;
    for (int round = 0; round < 5; ++round)
      for (const TWaveData& wave : samples) out.Play(wave);
    QTest::qWait(300);
  }

  void emptySampleIsIgnored() {
    const TWaveData empty{1, 22050, 8, QByteArray()};
    TWaveOut out;
    out.Play(empty);
    QTest::qWait(50);
  }

  // Last, so that the media back end is first reached from the player's thread,
  // as in the program.
  void countsDevicesWithoutFailing() { QVERIFY(TWaveOut::DeviceCount() >= 0); }
};

}  // namespace qdro

QTEST_MAIN(qdro::WaveOutTest)
#include "waveout_test.moc"
