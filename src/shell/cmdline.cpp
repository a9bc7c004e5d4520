/*
 * Turns the program's arguments into a TCommandLine without needing a window, and prints help,
 * version or misuse text. TParser walks the arguments after the program's name. It records --help,
 * --version and --game, lets the debug switch and Qt's own options pass (with any value that
 * follows them), and stops at the first argument it cannot place. Run then chooses Help over
 * Version over Play. Answer maps the result to printed text and an exit status.
 */
#include "shell/cmdline.h"

#include <QSet>

#include "shell/gametable.h"

namespace qdro {

namespace {

using TAction = TCommandLine::TAction;

// Options QGuiApplication and QApplication take themselves. A session manager
// restarts the program with -session, so refusing Qt's options would break a
// restored desktop; Qt also accepts them with two dashes and as name=value.
const QSet<QString> kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("title"),           QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet")};
// These Qt options take no value, so the argument after them is never skipped.
const QSet<QString> kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                QStringLiteral("nograb"), QStringLiteral("dograb"),
                                QStringLiteral("sync")};

QString GameNames() {
  QStringList names;
  // Lists every game row in table order, and joins them as "a, b, c or d".
  for (const TGameRow& row : kGameTable) names << QLatin1String(row.Name);
  const QString last = names.takeLast();
  return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

TCommandLine Misuse(const QString& problem) {
  // Game stays -1 for a misuse.
  return {TAction::Misuse, -1, QStringLiteral("quadrillo: ") + problem};
}

bool IsDebugSwitch(const QString& arg) {
  return arg.compare(QStringLiteral("-debug"), Qt::CaseInsensitive) == 0 ||
         arg.compare(QStringLiteral("/debug"), Qt::CaseInsensitive) == 0;
}

// The name of a Qt option without its dashes and value, or an empty string.
QString QtOptionName(const QString& arg) {
  // One or two dashes are accepted and three are not. Examples: "--style=fusion" gives "style",
  // "-reverse" gives "reverse", and "---style" gives an empty string.
  if (!arg.startsWith(QLatin1Char('-')) || arg.startsWith(QStringLiteral("---"))) return {};
  QString name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  if (equals >= 0) name.truncate(equals);
  return kQtOptionsWithValue.contains(name) || kQtFlags.contains(name) ? name : QString();
}

// Reads the arguments one by one; the first misuse ends the reading.
class TParser {
public:
  explicit TParser(const QStringList& arguments) : args_(arguments) {}

  TCommandLine Run() {
    for (i_ = 1; i_ < args_.size(); ++i_) {
      if (!Take(args_[i_])) return Misuse(problem_);
    }
    TCommandLine result;
    // When both --help and --version are present, Help wins.
    result.Action = help_ ? TAction::Help : version_ ? TAction::Version : TAction::Play;
    result.Game = game_;
    return result;
  }

private:
  bool Take(const QString& arg) {
    // The assignment yields true, so reading goes on; a later bad argument still turns the whole
    // run into Misuse.
    if (arg == QStringLiteral("-h") || arg == QStringLiteral("--help")) return help_ = true;
    if (arg == QStringLiteral("--version")) return version_ = true;
    if (arg == QStringLiteral("--game")) {
      // ++i_ consumes the game name, so the loop does not read it again as an argument.
      if (i_ + 1 < args_.size()) return TakeGame(args_[++i_]);
      return Fail(QStringLiteral("--game needs a game: ") + GameNames());
    }
    if (arg.startsWith(QStringLiteral("--game=")))
      return TakeGame(arg.section(QLatin1Char('='), 1));
    if (const QString qt = QtOptionName(arg); !qt.isEmpty()) {
      // A value is skipped only for a value option written without '='. "-style fusion" skips
      // "fusion", "-style=fusion" skips nothing, and a value option at the end of the line simply
      // passes.
      const bool valueFollows = kQtOptionsWithValue.contains(qt) && !arg.contains(QLatin1Char('='));
      if (valueFollows && i_ + 1 < args_.size()) ++i_;
      return true;
    }
    if (IsDebugSwitch(arg)) return true;
    if (arg.startsWith(QLatin1Char('-')))
      return Fail(QStringLiteral("unknown option '%1'").arg(arg));
    return Fail(QStringLiteral("unexpected argument '%1'").arg(arg));
  }

  bool TakeGame(const QString& name) {
    // The name is lowercased before lookup, so "ZERU" and "zeru" look up the same text. A repeated
    // --game overwrites the earlier one.
    game_ = ModeNamed(name.toLower());
    return game_ >= 0 || Fail(QStringLiteral("unknown game '%1' (%2)").arg(name, GameNames()));
  }

  bool Fail(const QString& problem) {
    problem_ = problem;
    return false;
  }

  const QStringList& args_;
  qsizetype i_ = 1;
  bool help_ = false;
  bool version_ = false;
  int game_ = -1;
  QString problem_;
};

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) { return TParser(arguments).Run(); }

TCommandLine ParseCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  // argv[0] is kept, because Run starts reading at index 1.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return ParseCommandLine(arguments);
}

int Answer(const TCommandLine& command, std::FILE* out, std::FILE* err) {
  switch (command.Action) {
    // -1 tells the caller to go on and start the game.
    case TAction::Play: return -1;
    case TAction::Help: std::fputs(qPrintable(UsageText()), out); return 0;
    case TAction::Version: std::fputs(qPrintable(VersionText()), out); return 0;
    case TAction::Misuse:
      // The problem line goes first and the usage text after it, both to err; status 2 marks the
      // misuse.
      std::fprintf(err, "%s\n%s", qPrintable(command.Problem), qPrintable(UsageText()));
      return 2;
  }
  return -1;
}

QString UsageText() {
  return QStringLiteral(
             "Usage: quadrillo [--game GAME] [-debug]\n"
             "       quadrillo --help | --version\n"
             "Four small board games in one window: DEVAZO, ZERU, RUVUV and ZIDAV.\n"
             "\n"
             "  --game GAME     start with GAME on the board: %1\n"
             "  -debug, /debug  write a log of the help viewer, HHDebug.txt, to the\n"
             "                  program's folder or ~/.local/state/WobblixGames/Quadrillo/\n"
             "  -h, --help      show this help and exit\n"
             "  --version       show the name and version and exit\n"
             "Qt's own options (-platform, -style, -session ...) are passed on to Qt.\n"
             "\n"
             "Keys: F1 help, Ctrl+N new board, Ctrl+Z undo, Ctrl+Q exit; DEVAZO also\n"
             "moves with the arrow keys and the numeric keypad.\n"
             "Settings and high scores: ~/.config/WobblixGames/Quadrillo.ini (below\n"
             "$XDG_CONFIG_HOME when it is set). QT_SCALE_FACTOR=3, for example, shows\n"
             "the window three times as large.\n")
      .arg(GameNames());
}

// QDRO_VERSION must expand to a string literal, because it is joined to the others at compile
// time.
QString VersionText() { return QStringLiteral("Quadrillo " QDRO_VERSION "\n"); }

}  // namespace qdro
