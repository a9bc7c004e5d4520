#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace qdro {

// A text log the user can switch on. Every line opens the file, appends, flushes
// and closes it again, so nothing stays open between calls; a line that cannot
// be written is lost without a word.
class TDLogFile {
public:
  // Unless appending, an old log under this name is deleted at once, whether
  // debugging is on or not. A log whose folder cannot take it goes to the
  // per-user fallback folder instead.
  TDLogFile(const QString& logName, bool debugMode, bool timeStamp, bool headerDump,
            bool appendMode);

  // "-" and "=" stand for a whole separator line; a leading "!", "-" or "=" is
  // dropped and the line goes without time stamp.
  void Log(const QString& message) const;

  const QString& LogName() const { return LogName_; }
  bool DebugMode() const { return DebugMode_; }

private:
  // The summary of the program and the system that opens a debug log.
  void WriteHeader() const;
  void WriteLine(const QString& line) const;

  QString LogName_;
  bool DebugMode_;
  bool TimeStamp_;
  bool HeaderDump_;
  bool AppendMode_;
};

// What the help part learns once at program start, before the main window exists.
struct THhModule {
  // The help viewer's library (the counterpart of the HTML Help control).
  bool _hhInstalled = false;
  QString _hhVerStr;
  QString _hhFriendlyVerStr;
  // The library that renders the pages (the counterpart of the browser control).
  bool _ieInstalled = false;
  QString _ieVerStr;
  QString _ieFriendlyVerStr;
  // The log names these with a leading underscore, which C++ reserves before
  // a capital letter.
  QString ModulePath;
  QString ModuleDir;
  QString ModuleName;
  QString RunDir;
  QStringList Params;
  QString CmdLine;
  QString LogDir;
  bool DebugMode = false;
  std::unique_ptr<TDLogFile> Log;
};

// The module state; empty (no viewer, no log) until THhFuncs has run.
THhModule& HhModule();

// Sets the module state up for the program file and its command line (the first
// argument is the program as started) and creates the log; clears it again at
// the end of the run. The environment variable QDRO_LOG_DIR, when set, names the
// folder tried for the log in place of the program's folder.
class THhFuncs {
public:
  THhFuncs(const QString& modulePath, const QStringList& arguments);
  ~THhFuncs();
  THhFuncs(const THhFuncs&) = delete;
  THhFuncs& operator=(const THhFuncs&) = delete;
};

// Writes a line to the program's log when there is one and debugging is on.
void DebugLog(const QString& message);

// The folder for the log when the program's folder cannot take it: the user's
// state folder ($XDG_STATE_HOME, by default ~/.local/state) under the settings
// store's organisation and application names.
QString PerUserLogDir();

}  // namespace qdro
