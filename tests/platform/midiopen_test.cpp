#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "oddfiles.h"
#include "platform/audio.h"
#include "platform/midiplayer.h"

namespace qdro {
namespace {

// A tune's name on something that is no tune file is refused at the open,
// before anything is read: the open returns (a FIFO would block it, and a hang
// here is the fault), nothing endless or huge is read, and the player stays
// silent.
TEST(MidiPlayerOpen, RefusesWhatIsNoRegularFileOrTooLarge) {
  using namespace test;
  const struct {
    const char* What;
    std::function<bool(const QString&)> Make;
  } cases[] = {
      {"a FIFO without writer", MakeFifo},
      {"a link to /dev/zero", LinkToZero},
      {"a sparse 2.5 GB file with a MIDI header",
       [](const QString& p) {
         return MakeSparse(p, QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18), 2'500'000'000);
       }},
      {"4 MB and one byte",
       [](const QString& p) { return MakeSparse(p, "MThd", (qint64{4} << 20) + 1); }},
  };
  QTemporaryDir dir;
  TAudio audio;
  TMixerMidiPlayer player(audio);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const QString path = dir.filePath(QStringLiteral("tune.mid"));
    ASSERT_TRUE(c.Make(path));
    EXPECT_FALSE(player.Open(path));
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
  }
}

}  // namespace
}  // namespace qdro
