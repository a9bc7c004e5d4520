#include "shell/music.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace qdro {
namespace {

// Writes down what the music asks of the player.
class TRecordingPlayer : public TMidiPlayer {
public:
  std::vector<std::string> Calls;
  bool Playing = false;
  bool Mute = false;
  bool Open(const QString& path) override {
    Calls.push_back("open " + path.section(QLatin1Char('/'), -1).toStdString());
    return true;
  }
  void Play() override {
    Calls.push_back("play");
    Playing = true;
  }
  void Stop() override {
    Calls.push_back("stop");
    Playing = false;
  }
  void Close() override { Calls.push_back("close"); }
  void Pause() override {
    Calls.push_back("pause");
    Playing = false;
  }
  bool IsPlaying() const override { return Playing; }
  bool Silent() const override { return Mute; }
};

class MusicTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  TRecordingPlayer player;
  TMusic music{player};
  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  void Add(const char* name) {
    QFile f(Folder() + QString::fromLatin1(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
};

TEST_F(MusicTest, NoFileLeavesTheMusicOffForTheRun) {
  Add("notes.txt");
  EXPECT_FALSE(music.Start(Folder()));
  EXPECT_TRUE(player.Calls.empty());
}

TEST_F(MusicTest, FirstFileRepeatsAndEverySwitchOnPlaysTheNext) {
  Add("b.mid");
  Add("a.mid");
  Add("c.mid");
  ASSERT_TRUE(music.Start(Folder()));
  EXPECT_EQ(player.Calls, (std::vector<std::string>{"open a.mid"}));
  music.KeepAlive(true);
  music.KeepAlive(true);   // still playing: nothing more
  player.Playing = false;  // the piece ended
  music.KeepAlive(true);
  EXPECT_EQ(player.Calls, (std::vector<std::string>{"open a.mid", "play", "play"}));
  player.Calls.clear();
  for (int i = 0; i < 3; ++i) {
    music.Toggled(false);
    music.Toggled(true);
  }
  EXPECT_EQ(player.Calls,
            (std::vector<std::string>{"pause", "stop", "close", "open b.mid", "play",  //
                                      "pause", "stop", "close", "open c.mid", "play",  //
                                      "pause", "stop", "close", "open a.mid", "play"}));
}

// The timer runs for the keep-alive only while it has something to ask: a
// player that cannot play would otherwise keep the program awake for nothing.
TEST_F(MusicTest, KeepAliveWaitsOnlyForAPlayerThatCanPlay) {
  Add("a.mid");
  ASSERT_TRUE(music.Start(Folder()));
  struct TCase {
    bool On, Playing, Mute, Waiting;
  };
  const TCase cases[] = {
      {true, false, false, true},
      {true, true, false, false},
      {false, false, false, false},
      {true, false, true, false},
  };
  for (const TCase& c : cases) {
    player.Playing = c.Playing;
    player.Mute = c.Mute;
    player.Calls.clear();
    EXPECT_EQ(music.Waiting(c.On), c.Waiting) << c.On << c.Playing << c.Mute;
    music.KeepAlive(c.On);
    EXPECT_EQ(player.Calls.size(), c.Waiting ? 1u : 0u) << c.On << c.Playing << c.Mute;
  }
}

TEST_F(MusicTest, OneFileRestartsAtEverySwitchOnAndNothingPlaysWhileOff) {
  Add("only.mid");
  ASSERT_TRUE(music.Start(Folder()));
  music.KeepAlive(false);
  music.Toggled(true);
  EXPECT_EQ(player.Calls,
            (std::vector<std::string>{"open only.mid", "stop", "close", "open only.mid", "play"}));
}

TEST_F(MusicTest, MusicOffAtStartMakesTheFirstSwitchOnPlayTheSecondFile) {
  Add("a.mid");
  Add("b.mid");
  Add("c.mid");
  ASSERT_TRUE(music.Start(Folder()));
  music.KeepAlive(false);
  music.Toggled(true);
  EXPECT_EQ(player.Calls,
            (std::vector<std::string>{"open a.mid", "stop", "close", "open b.mid", "play"}));
}

// Files deleted while the game runs: the search keeps the last name it found
// and the player is asked once per switch-on, never in a loop.
TEST_F(MusicTest, EmptiedFolderKeepsTheLastNameAndNewFilesJoinAtTheWrap) {
  Add("a.mid");
  Add("b.mid");
  ASSERT_TRUE(music.Start(Folder()));
  ASSERT_TRUE(QFile::remove(Folder() + "a.mid"));
  ASSERT_TRUE(QFile::remove(Folder() + "b.mid"));
  player.Calls.clear();
  music.Toggled(true);  // the next name of the search made at start
  music.Toggled(false);
  music.Toggled(true);  // a new search finds nothing: the last name again
  EXPECT_EQ(player.Calls, (std::vector<std::string>{"stop", "close", "open b.mid", "play", "pause",
                                                    "stop", "close", "open b.mid", "play"}));
  Add("c.mid");
  player.Calls.clear();
  music.Toggled(false);
  music.Toggled(true);
  EXPECT_EQ(player.Calls,
            (std::vector<std::string>{"pause", "stop", "close", "open c.mid", "play"}));
}

}  // namespace
}  // namespace qdro
