#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

namespace qdro {

// Help commands by number, as help requests carry them.
enum : uint32_t {
  HELP_CONTEXT = 1,
  HELP_QUIT = 2,
  HELP_INDEX = 3,
  HELP_HELPONHELP = 4,
  HELP_SETINDEX = 5,
  HELP_CONTEXTPOPUP = 8,
  HELP_FORCEFILE = 9,
  HELP_CONTEXTMENU = 10,
  HELP_FINDER = 11,
  HELP_WM_HELP = 12,
  HELP_SETPOPUP_POS = 13,
  HELP_KEY = 257,
  HELP_COMMAND = 258,
  HELP_PARTIALKEY = 261,
  HELP_MULTIKEY = 513,
  HELP_SETWINPOS = 515,
};

// Whoever answers the application's help requests. CallHelp asks for the
// application's standard help as well.
class THelpHandler {
public:
  virtual ~THelpHandler() = default;
  virtual bool HelpHook(uint32_t Command, intptr_t Data, bool& CallHelp) = 0;
};

// The application's help entry: the installed handler answers; none, or one
// that asks for it, falls to the standard help, which this platform lacks.
THelpHandler* ApplicationHelpHandler();
void SetApplicationHelpHandler(THelpHandler* handler);
bool ApplicationHelpCommand(uint32_t command, intptr_t data);
bool ApplicationHelpContext(int context);

// "1 (HELP_CONTEXT)"; "??" names a command it does not know.
QString HelpCommandText(uint32_t command);

// Shows the topics of a compiled help file by context number, in place of the
// application's own help handling, for as long as it lives.
class THookHelpSystem : public THelpHandler {
public:
  THookHelpSystem(const QString& helpFile, const QString& windowName, uint8_t helpMode);
  // Closes the help windows and puts the previous handler back.
  ~THookHelpSystem() override;
  THookHelpSystem(const THookHelpSystem&) = delete;
  THookHelpSystem& operator=(const THookHelpSystem&) = delete;

  bool HelpHook(uint32_t Command, intptr_t Data, bool& CallHelp) override;

  QString HelpFile;
  QString WindowName;
  uint8_t HelpMode;
  THelpHandler* PreviousHandler;
  bool ChainPrevious = false;
  QPoint PopupPosition;
};

}  // namespace qdro
