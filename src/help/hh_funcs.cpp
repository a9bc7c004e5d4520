/*
 * Gathers what the help part reports about the program and the system, and keeps it in one
 * module-wide THhModule. THhFuncs fills that state at start: the versions of the help-file library
 * and the page-rendering library, found through the files their symbols load from; the program's
 * paths and arguments; the log folder; and the debug switch. It then creates the TDLogFile. The
 * log opens its file anew for each line with flags that refuse links, and a debug log starts with
 * a header built from the same module state. DebugLog does nothing before THhFuncs has run or
 * after it ends.
 */
#include "help/hh_funcs.h"

#include <chm_lib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>

namespace qdro {

namespace {

const QString kLogFileName = QStringLiteral("HHDebug.txt");
constexpr int kSeparatorLength = 80;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Whether a file can be made in the folder: the probe file is created only if
// nothing stands under its name, so no planted link is ever written through.
bool WritableDir(const QString& dir) {
  // A fixed probe name inside the folder; O_EXCL makes the open fail when anything already has
  // that name.
  const QByteArray probe = Native(dir + QStringLiteral("/$_Temp_$.$$$"));
  const int fd =
      ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.constData());
    return true;
  }
  // When something already holds the probe name, the folder is judged by its write and search
  // permissions instead; any other failure counts as not writable.
  return errno == EEXIST && ::access(Native(dir).constData(), W_OK | X_OK) == 0;
}

// Creates the missing folders of the path readable by the owner only.
void MakePrivateDir(const QString& path) {
  // cleanPath removes doubled and trailing slashes, so "/a//b/" splits into "", "a" and "b", and
  // the loop builds "/a" and then "/a/b".
  const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'));
  QString sofar;
  for (const QString& part : parts) {
    // Skips only the empty part before the leading slash; mkdir failing on a folder that exists is
    // ignored, and that folder keeps its mode.
    if (part.isEmpty() && sofar.isEmpty()) continue;
    sofar += QLatin1Char('/') + part;
    ::mkdir(Native(sofar).constData(), 0700);
  }
}

bool IsRegularFile(const QString& path) {
  struct stat st;
  // lstat rather than stat, so a symbolic link to a regular file does not count as regular.
  return ::lstat(Native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  // write may take only part of the buffer; the loop sends the rest, retries after an interrupted
  // call and gives up quietly on any other error.
  while (done < bytes.size()) {
    const ssize_t n =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0 && errno != EINTR) return;
    if (n > 0) done += n;
  }
}

// A file version in four numbers, taken from the numbers after ".so" in the
// name of the library that holds the symbol.
QString LibraryVersion(const void* symbol, QString* fileName) {
  Dl_info info;
  // dladdr names the loaded file the address lies in; canonicalFilePath resolves links, so the
  // versioned file name is read, not a shorter link name.
  if (::dladdr(symbol, &info) == 0 || info.dli_fname == nullptr) return {};
  const QString real = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
  *fileName = QFileInfo(real).fileName();
  // A plain search: compiling a pattern would cost the start more than all the rest.
  const qsizetype at = fileName->lastIndexOf(QStringLiteral(".so."));
  // A name without ".so." gives an empty version, which THhFuncs reads as the library not being
  // installed.
  if (at < 0) return {};
  const QString tail = fileName->mid(at + 4);
  // Only digits and dots may follow: "libx.so.1.2" gives a version, while "libx.so.1.2-beta" gives
  // an empty one.
  if (tail.isEmpty() || !std::all_of(tail.begin(), tail.end(),
                                     [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); }))
    return {};
  QStringList numbers = tail.split(QLatin1Char('.'), Qt::SkipEmptyParts);
  while (numbers.size() < 4) numbers.append(QStringLiteral("0"));
  return numbers.mid(0, 4).join(QLatin1Char('.'));
}

QString FourNumbers(const QString& version) {
  QStringList numbers = version.split(QLatin1Char('.'));
  while (numbers.size() < 4) numbers.append(QStringLiteral("0"));
  return numbers.join(QLatin1Char('.'));
}

QString OsReleaseName() {
  QFile file(QStringLiteral("/etc/os-release"));
  if (file.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (!line.startsWith("PRETTY_NAME=")) continue;
      QString name = QString::fromUtf8(line.mid(12)).trimmed();
      // Strips one pair of surrounding double quotes, so PRETTY_NAME="A B" gives A B.
      if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
      if (!name.isEmpty()) return name;
    }
  }
  // Reached when the file is missing or has no non-empty PRETTY_NAME.
  return QStringLiteral("Linux");
}

// "Name major.minor (Build n) extra": the distribution's name and the kernel's
// release, whose text after the three numbers stands in for the service pack.
QString OperatingSystem() {
  int numbers[3] = {0, 0, 0};
  QString extra;
  struct utsname un;
  if (::uname(&un) == 0) {
    // Up to three dot-separated numbers, an optional separator, then the rest. For
    // "6.5.0-14-generic" the numbers are 6, 5 and 0 and the rest is "14-generic", giving "... 6.5
    // (Build 0) 14-generic".
    const auto match =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?[-+._~]?(.*)$"))
            .match(QString::fromUtf8(un.release));
    // A missing part, or a release that does not match at all, gives an empty capture and so 0.
    for (int i = 0; i < 3; ++i) numbers[i] = match.captured(i + 1).toInt();
    extra = match.captured(4);
  }
  if (extra.isEmpty()) extra = QStringLiteral("No Service Pack");
  return QStringLiteral("%1 %2.%3 (Build %4) %5")
      .arg(OsReleaseName())
      .arg(numbers[0])
      .arg(numbers[1])
      .arg(numbers[2])
      .arg(extra);
}

// Upper-case hex padded to four digits: 31 gives "0x001F (31)".
QString HexAndDecimal(int value) {
  return QStringLiteral("0x%1 (%2)")
      .arg(QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0')))
      .arg(value);
}

QString QuotedCommandLine(const QStringList& arguments) {
  QStringList quoted;
  // Only arguments that contain a space get quotes: /a b/game and -debug join as "/a b/game"
  // -debug.
  for (const QString& a : arguments)
    quoted.append(a.contains(QLatin1Char(' ')) ? QLatin1Char('"') + a + QLatin1Char('"') : a);
  return quoted.join(QLatin1Char(' '));
}

bool DebugSwitch(const QString& moduleDir, const QStringList& params) {
  // A file named debug.debug beside the program turns debugging on without any argument.
  if (QFileInfo::exists(moduleDir + QStringLiteral("/debug.debug"))) return true;
  for (const QString& p : params)
    if (p.compare(QStringLiteral("/debug"), Qt::CaseInsensitive) == 0 ||
        p.compare(QStringLiteral("-debug"), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

}  // namespace

QString PerUserLogDir() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // Only an absolute path counts, as the base directory rules say.
  if (!state.startsWith(QLatin1Char('/')))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/WobblixGames/Quadrillo");
}

TDLogFile::TDLogFile(const QString& logName, bool debugMode, bool timeStamp, bool headerDump,
                     bool appendMode)
    : LogName_(logName),
      DebugMode_(debugMode),
      TimeStamp_(timeStamp),
      HeaderDump_(headerDump),
      AppendMode_(appendMode) {
  const QFileInfo info(LogName_);
  // A log already aimed at the per-user folder is kept there without probing; any other unwritable
  // folder is swapped for that folder, keeping only the file name.
  if (info.path() != PerUserLogDir() && !WritableDir(info.path()))
    LogName_ = PerUserLogDir() + QLatin1Char('/') + info.fileName();
  // Only a file of our own kind goes: a link or anything else under the name stays.
  if (!AppendMode_ && IsRegularFile(LogName_)) ::unlink(Native(LogName_).constData());
  if (DebugMode_ && HeaderDump_) WriteHeader();
}

void TDLogFile::Log(const QString& message) const {
  if (!DebugMode_) return;
  QString line = message;
  // A lone "-" or "=" becomes 80 of that character; the branch below then drops the first one, so
  // the printed separator is 79 characters long.
  if (line == QLatin1String("-") || line == QLatin1String("="))
    line = QString(kSeparatorLength, line[0]);
  // The marker is removed from any message that starts with it, so ordinary text that begins with
  // "-" also loses that character.
  if (line.startsWith(QLatin1Char('!')) || line.startsWith(QLatin1Char('-')) ||
      line.startsWith(QLatin1Char('='))) {
    line.remove(0, 1);
  } else if (TimeStamp_) {
    line.prepend(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat) +
                 QStringLiteral("   "));
  }
  WriteLine(line);
}

void TDLogFile::WriteLine(const QString& line) const {
  // The per-user folder is created on each write, so it exists even at the first line or after it
  // has been removed.
  if (QFileInfo(LogName_).path() == PerUserLogDir()) MakePrivateDir(PerUserLogDir());
  // No link is followed and nothing but a regular file is written (a fifo
  // must not block the game either).
  const int fd = ::open(Native(LogName_).constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return;
  struct stat st;
  // fstat checks the very file that was opened, so a fifo or device under the name receives
  // nothing.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    WriteAll(fd, (line + QLatin1Char('\n')).toUtf8());
  ::close(fd);
}

void TDLogFile::WriteHeader() const {
  const THhModule& m = HhModule();
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  // Qt's language and territory enum values, written as plain numbers.
  const int priLang = static_cast<int>(locale.language());
  const int subLang = static_cast<int>(locale.territory());
  const auto yesNo = [](bool b) { return b ? QStringLiteral("YES") : QStringLiteral("NO"); };
  const QString version = FourNumbers(QStringLiteral(QDRO_VERSION));
  // Every line except the separators starts with "!", so Log prints it without a time stamp. The
  // locale ID combines two numbers as subLang << 10 | priLang: 2 and 5 give 2053, shown as "0x0805
  // (2053)".
  const QString lines[] = {
      QStringLiteral("="),
      QStringLiteral("!Log File:             \t") + LogName_,
      QStringLiteral("!Date:                 \t") +
          locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
          locale.toString(now.time(), QLocale::LongFormat),
      QStringLiteral("!Operating System:      \t") + OperatingSystem(),
      QStringLiteral("!SysLocale.DefaultLCID: \t") + HexAndDecimal(subLang << 10 | priLang),
      QStringLiteral("!SysLocale.PriLangID:   \t") + HexAndDecimal(priLang),
      QStringLiteral("!SysLocale.SubLangID:   \t") + HexAndDecimal(subLang),
      QStringLiteral("!DecimalSeparator:      \t") + locale.decimalPoint(),
      QStringLiteral("-"),
      QStringLiteral("!EXE Path =          \t") + m.ModulePath,
      QStringLiteral("!EXE Version =       \t") + version,
      QStringLiteral("!Cmdline Param(s) =  \t") + m.Params.join(QStringLiteral(" | ")),
      QStringLiteral("!Actual CmdLine =  \t") + m.CmdLine,
      QStringLiteral("!_RunDir =           \t") + m.RunDir,
      QStringLiteral("!_ModuleName =       \t") + m.ModuleName,
      QStringLiteral("!_ModuleDir =        \t") + m.ModuleDir,
      QStringLiteral("!_ModulePath =        \t") + m.ModulePath,
      QStringLiteral("!Module Version =       \t") + version,
      QStringLiteral("-"),
      QStringLiteral("!_hhInstalled =      \t") + yesNo(m._hhInstalled),
      QStringLiteral("!_hhVerStr =         \t") + m._hhVerStr,
      QStringLiteral("!_hhFriendlyVerStr = \t") + m._hhFriendlyVerStr,
      QStringLiteral("-"),
      QStringLiteral("!_ieInstalled =      \t") + yesNo(m._ieInstalled),
      QStringLiteral("!_ieVerStr =         \t") + m._ieVerStr,
      QStringLiteral("!_ieFriendlyVerStr = \t") + m._ieFriendlyVerStr,
      QStringLiteral("="),
  };
  // Log checks the debug switch again for each line.
  for (const QString& line : lines) Log(line);
}

THhModule& HhModule() {
  // Built on the first call and kept until the program exits; THhFuncs' destructor only resets its
  // contents.
  static THhModule module;
  return module;
}

THhFuncs::THhFuncs(const QString& modulePath, const QStringList& arguments) {
  THhModule& m = HhModule();
  QString file;
  // The address of a function in the help-file library leads to the shared-library file it was
  // loaded from.
  m._hhVerStr = LibraryVersion(reinterpret_cast<const void*>(&chm_open), &file);
  m._hhInstalled = !m._hhVerStr.isEmpty();
  m._hhFriendlyVerStr = file;
  // The same lookup for the library that holds QTextBrowser; file is overwritten here, but the
  // friendly text below comes from qVersion.
  m._ieVerStr = LibraryVersion(&QTextBrowser::staticMetaObject, &file);
  m._ieInstalled = !m._ieVerStr.isEmpty();
  m._ieFriendlyVerStr = QStringLiteral("Qt %1 text browser").arg(QString::fromLatin1(qVersion()));
  const QFileInfo module(modulePath);
  m.ModulePath = module.absoluteFilePath();
  m.ModuleDir = module.absolutePath();
  m.ModuleName = module.fileName();
  // The folder of the first argument, or ModuleDir when there are no arguments.
  m.RunDir = arguments.isEmpty() ? m.ModuleDir : QFileInfo(arguments.front()).absolutePath();
  m.Params = arguments.mid(1);
  m.CmdLine = QuotedCommandLine(arguments);
  const QString tried = qEnvironmentVariableIsEmpty("QDRO_LOG_DIR")
                            ? m.ModuleDir
                            : qEnvironmentVariable("QDRO_LOG_DIR");
  // When neither the variable's folder nor the program's folder can take a file, the per-user
  // folder is used.
  m.LogDir = WritableDir(tried) ? tried : PerUserLogDir();
  m.DebugMode = DebugSwitch(m.ModuleDir, m.Params);
  // Time stamps and header on, appending off: each run deletes the previous log in that folder.
  m.Log = std::make_unique<TDLogFile>(m.LogDir + QLatin1Char('/') + kLogFileName, m.DebugMode, true,
                                      true, false);
}

// Assigning a fresh THhModule destroys the log and empties every field, so DebugLog does nothing
// afterwards.
THhFuncs::~THhFuncs() { HhModule() = THhModule{}; }

void DebugLog(const QString& message) {
  if (const auto& log = HhModule().Log) log->Log(message);
}

}  // namespace qdro
