/*
 * Checks how the command line becomes an action (play, help, version or misuse) plus a chosen
 * game, and what Answer then prints where and which status it returns. Parse puts the program's
 * name first, as argv has it, so each case lists only the arguments after it.
 */
#include "shell/cmdline.h"

#include <gtest/gtest.h>

#include "shell/gametable.h"

namespace qdro {
namespace {

using TAction = TCommandLine::TAction;

// Game is the parser's index for --game, -1 when none was chosen; the cases give devazo 0, zeru 1,
// ruvuv 2 and zidav 3.
struct TCase {
  QStringList Args;  // after the program's name
  TAction Action;
  int Game;
};

TCommandLine Parse(const QStringList& args) {
  return ParseCommandLine(QStringList{QStringLiteral("quadrillo")} + args);
}

// The debug switch ignores case and takes - or / in front, and game names ignore case too. Qt's
// options are skipped with their values, so in the last case -name swallows --game and Game stays
// -1.
TEST(CommandLineTest, ReadsEveryAcceptedForm) {
  const TCase cases[] = {
      {{}, TAction::Play, -1},
      {{"--help"}, TAction::Help, -1},
      {{"-h"}, TAction::Help, -1},
      {{"--version"}, TAction::Version, -1},
      // Help says more than the version does.
      {{"--version", "--help"}, TAction::Help, -1},
      {{"-debug"}, TAction::Play, -1},
      {{"/DEBUG"}, TAction::Play, -1},
      {{"-DeBuG", "--game", "zidav"}, TAction::Play, 3},
      {{"--game", "devazo"}, TAction::Play, 0},
      {{"--game=ruvuv"}, TAction::Play, 2},
      {{"--game", "ZERU"}, TAction::Play, 1},
      // The last choice counts, as with any repeated option.
      {{"--game", "zeru", "--game", "ruvuv"}, TAction::Play, 2},
      // Qt's options, and the values they take, are Qt's to read.
      {{"-platform", "offscreen", "--game", "zeru"}, TAction::Play, 1},
      {{"-session", "1234abc", "-reverse"}, TAction::Play, -1},
      {{"--style=fusion", "-name", "--game"}, TAction::Play, -1},
  };
  for (const TCase& c : cases) {
    const TCommandLine got = Parse(c.Args);
    EXPECT_EQ(got.Action, c.Action) << c.Args.join(' ').toStdString();
    EXPECT_EQ(got.Game, c.Game) << c.Args.join(' ').toStdString();
  }
}

// Other options keep their case, so --Help and --debug are refused. One bad argument makes the
// whole line a misuse, even beside --help, and Problem holds the message without its newline.
TEST(CommandLineTest, RefusesWhatItDoesNotKnowEvenBesideHelp) {
  const struct {
    QStringList Args;
    const char* Problem;
  } cases[] = {
      {{"--frobnicate"}, "quadrillo: unknown option '--frobnicate'"},
      {{"--help", "-x"}, "quadrillo: unknown option '-x'"},
      {{"--debug"}, "quadrillo: unknown option '--debug'"},
      {{"-debugger"}, "quadrillo: unknown option '-debugger'"},
      {{"board.sav"}, "quadrillo: unexpected argument 'board.sav'"},
      {{"--game"}, "quadrillo: --game needs a game: devazo, zeru, ruvuv or zidav"},
      {{"--game", "rizaz"}, "quadrillo: unknown game 'rizaz' (devazo, zeru, ruvuv or zidav)"},
      {{"--game="}, "quadrillo: unknown game '' (devazo, zeru, ruvuv or zidav)"},
      {{"--Help"}, "quadrillo: unknown option '--Help'"},
  };
  for (const auto& c : cases) {
    const TCommandLine got = Parse(c.Args);
    EXPECT_EQ(got.Action, TAction::Misuse) << c.Args.join(' ').toStdString();
    EXPECT_EQ(got.Problem.toStdString(), c.Problem);
  }
}

TEST(CommandLineTest, EveryGameOfTheTableCanBeChosenByItsName) {
  for (int mode = 0; mode < kModeCount; ++mode) {
    const QString name = QLatin1String(GameRow(mode).Name);
    EXPECT_EQ(Parse({QStringLiteral("--game"), name}).Game, mode);
    EXPECT_TRUE(UsageText().contains(name)) << name.toStdString();
  }
}

// What each action prints where, and the status it ends with.
class AnswerTest : public ::testing::Test {
protected:
  // Temporary files stand in for the streams, so what Answer wrote can be read back after the
  // call.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ~AnswerTest() override {
    std::fclose(out);
    std::fclose(err);
  }
  // Rewinds first, so the whole stream is read from its start however much was written.
  static std::string Read(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
  }
};

TEST_F(AnswerTest, HelpAndVersionGoToStandardOutputAndSucceed) {
  EXPECT_EQ(Answer(Parse({QStringLiteral("--help")}), out, err), 0);
  EXPECT_EQ(Answer(Parse({QStringLiteral("--version")}), out, err), 0);
  const std::string printed = Read(out);
  EXPECT_EQ(printed, UsageText().toStdString() + "Quadrillo " QDRO_VERSION "\n");
  for (const char* wanted : {"--game", "-debug", "/debug", "Quadrillo.ini", "XDG_CONFIG_HOME",
                             "Ctrl+N", "arrow keys", "QT_SCALE_FACTOR"}) {
    EXPECT_NE(printed.find(wanted), std::string::npos) << wanted;
  }
  EXPECT_EQ(Read(err), "");
}

// Status 2 marks misuse: one line naming the problem, then the same usage text that help prints.
TEST_F(AnswerTest, MisuseSaysWhatInOneLineThenTheUsageOnStandardError) {
  EXPECT_EQ(Answer(Parse({QStringLiteral("-x")}), out, err), 2);
  EXPECT_EQ(Read(err), "quadrillo: unknown option '-x'\n" + UsageText().toStdString());
  EXPECT_EQ(Read(out), "");
}

// -1 means nothing was answered and the game goes on to start.
TEST_F(AnswerTest, PlayPrintsNothingAndLetsTheGameStart) {
  EXPECT_EQ(Answer(Parse({QStringLiteral("--game"), QStringLiteral("zeru")}), out, err), -1);
  EXPECT_EQ(Read(out) + Read(err), "");
}

}  // namespace
}  // namespace qdro
