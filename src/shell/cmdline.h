#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

namespace qdro {

// What the command line asks of a run.
struct TCommandLine {
  enum class TAction { Play, Help, Version, Misuse };
  TAction Action = TAction::Play;
  int Game = -1;    // the mode --game names, or -1 to start with the stored one
  QString Problem;  // one line saying what was wrong, for Misuse
};

// Reads the arguments (the program's name first) before any window exists, so
// that a question about the program needs no display. The help log's switch and
// Qt's own options pass without effect here: others read them later.
TCommandLine ParseCommandLine(const QStringList& arguments);
TCommandLine ParseCommandLine(int argc, char* argv[]);

// Prints what --help, --version or a misuse asks for and returns the exit
// status; -1, printing nothing, when the game is to start.
int Answer(const TCommandLine& command, std::FILE* out, std::FILE* err);

// The text for --help, ending in a newline.
QString UsageText();
// The text for --version, ending in a newline.
QString VersionText();

}  // namespace qdro
