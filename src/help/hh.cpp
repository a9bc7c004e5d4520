/*
 * Routes the application's help commands to one installed handler and answers context requests
 * from an HTML help file. Each THookHelpSystem makes itself the installed handler when constructed
 * and puts the previous one back when destroyed, so hooks nest like a stack and must be destroyed
 * in reverse order of creation. ApplicationHelpCommand passes each command to HelpHook, which
 * opens the viewer at the context for context and popup requests and stores the popup position.
 * When the help module is not installed, a context request shows a warning instead.
 */
#include "help/hh.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "help/hh_funcs.h"
#include "help/hhviewer.h"

namespace qdro {

namespace {

// The handler ApplicationHelpCommand asks; while null, every command goes unhandled.
THelpHandler* installedHandler = nullptr;

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

void HHShowError(int code) {
  const QString text = QStringLiteral("MS Html Help is not installed on this PC.");
  QMessageBox::warning(nullptr, QApplication::applicationName(), text);
  DebugLog(QStringLiteral("HHShowError(%1), %2").arg(code).arg(Quoted(text)));
}

// Turns "%20" into spaces and trims the ends, so "my%20help.chm " becomes "my help.chm".
QString CleanPathPart(const QString& s) {
  return QString(s).replace(QStringLiteral("%20"), QStringLiteral(" ")).trimmed();
}

// Returns 1 only when the help module is missing, and 0 otherwise, even when no window opened;
// mode is only logged.
int ShowContext(const QString& path, int context, uint8_t mode) {
  DebugLog(QStringLiteral("ShowContext(%1, %2)").arg(Quoted(path)).arg(mode));
  if (!HhModule()._hhInstalled) return 1;
  if (QWidget* window = HtmlHelpDisplayContext(path, context)) {
    window->raise();
    window->activateWindow();
  }
  return 0;
}

void HHHelpContext(const QString& file, int context, const QString& window, uint8_t mode) {
  DebugLog(QStringLiteral("HHHelpContext(%1, %2, %3, %4)")
               .arg(Quoted(file))
               .arg(context)
               .arg(Quoted(window))
               .arg(mode));
  QString path = CleanPathPart(file);
  // A non-empty window name follows the file after '>', as in "games.chm>main".
  if (const QString name = CleanPathPart(window); !name.isEmpty()) path += QLatin1Char('>') + name;
  const int result = ShowContext(path, context, mode);
  DebugLog(QStringLiteral("  returned - %1").arg(result));
  // Only the not-installed result leads to the warning.
  if (result == 1) HHShowError(result);
}

}  // namespace

THelpHandler* ApplicationHelpHandler() { return installedHandler; }

void SetApplicationHelpHandler(THelpHandler* handler) { installedHandler = handler; }

// With no handler installed this returns false; the handler's callHelp answer is not used.
bool ApplicationHelpCommand(uint32_t command, intptr_t data) {
  bool callHelp = true;
  const bool handled =
      installedHandler != nullptr && installedHandler->HelpHook(command, data, callHelp);
  // The standard help would answer here when asked; there is none on this platform.
  return handled;
}

bool ApplicationHelpContext(int context) { return ApplicationHelpCommand(HELP_CONTEXT, context); }

QString HelpCommandText(uint32_t command) {
  static const std::pair<uint32_t, const char*> names[] = {
      {HELP_CONTEXT, "HELP_CONTEXT"},
      {HELP_QUIT, "HELP_QUIT"},
      {HELP_INDEX, "HELP_INDEX or HELP_CONTENTS"},
      {HELP_HELPONHELP, "HELP_HELPONHELP"},
      {HELP_SETINDEX, "HELP_SETINDEX or HELP_SETCONTENTS"},
      {HELP_CONTEXTPOPUP, "HELP_CONTEXTPOPUP"},
      {HELP_FORCEFILE, "HELP_FORCEFILE"},
      {HELP_CONTEXTMENU, "HELP_CONTEXTMENU"},
      {HELP_FINDER, "HELP_FINDER"},
      {HELP_WM_HELP, "HELP_WM_HELP"},
      {HELP_SETPOPUP_POS, "HELP_SETPOPUP_POS"},
      {HELP_KEY, "HELP_KEY"},
      {HELP_COMMAND, "HELP_COMMAND"},
      {HELP_PARTIALKEY, "HELP_PARTIALKEY"},
      {HELP_MULTIKEY, "HELP_MULTIKEY"},
      {HELP_SETWINPOS, "HELP_SETWINPOS"},
  };
  const char* name = "??";
  for (const auto& [number, text] : names)
    if (number == command) name = text;
  return QStringLiteral("%1 (%2)").arg(command).arg(QLatin1String(name));
}

THookHelpSystem::THookHelpSystem(const QString& helpFile, const QString& windowName,
                                 uint8_t helpMode)
    : HelpFile(helpFile),
      WindowName(windowName),
      HelpMode(helpMode),
      PreviousHandler(installedHandler) {
  installedHandler = this;
  DebugLog(QStringLiteral("THookHelpSystem.Create(%1,%2, %3)")
               .arg(Quoted(HelpFile))
               .arg(Quoted(WindowName))
               .arg(HelpMode));
}

THookHelpSystem::~THookHelpSystem() {
  // Mode 0 closes every help window when the hook goes away.
  if (HelpMode == 0) HtmlHelpCloseAll();
  installedHandler = PreviousHandler;
  DebugLog(QStringLiteral("THookHelpSystem.Destroy"));
}

// Always returns true, so the command counts as handled even when CallHelp asks for the standard
// help.
bool THookHelpSystem::HelpHook(uint32_t Command, intptr_t Data, bool& CallHelp) {
  DebugLog(
      QStringLiteral("THookHelpSystem.HelpHook(%1, %2)").arg(HelpCommandText(Command)).arg(Data));
  switch (Command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP:
      HHHelpContext(HelpFile, static_cast<int>(Data), WindowName, HelpMode);
      CallHelp = false;
      break;
    case HELP_SETPOPUP_POS:
      // The point comes packed: x in the low word, y in the high word, both signed.
      PopupPosition =
          QPoint(static_cast<int16_t>(Data & 0xFFFF), static_cast<int16_t>((Data >> 16) & 0xFFFF));
      CallHelp = false;
      break;
    // Other commands are left to the standard help by setting CallHelp.
    default: CallHelp = true; break;
  }
  return true;
}

}  // namespace qdro
