/*
 * Starts the program: a command line that is answered without a window ends it at once; otherwise
 * Qt is prepared, the help module and log are set up, and the main window is built and run.
 */
#include <QApplication>

#include "dialogs/gamepalette.h"
#include "help/hh_funcs.h"
#include "platform/appsetup.h"
#include "platform/datadir.h"
#include "platform/fonts.h"
#include "platform/painttrace.h"
#include "platform/settingsstore.h"
#include "platform/tickclock.h"
#include "shell/cmdline.h"
#include "shell/controls.h"
#include "shell/mainform.h"

int main(int argc, char* argv[]) {
  const qdro::TCommandLine command = qdro::ParseCommandLine(argc, argv);
  // A non-negative status means the command line has been answered and no window opens.
  if (const int status = qdro::Answer(command, stdout, stderr); status >= 0) return status;
  qdro::PrepareApplication();
  std::jthread fontLookup = qdro::PrepareFontLookup();
  QApplication app(argc, argv);
  // The font lookup runs on its own thread while QApplication is built.
  fontLookup.join();
  app.setStyle(new qdro::TPixelTextStyle);
  // Hints and message boxes too keep the game's colours under a dark desktop scheme.
  QApplication::setPalette(qdro::GamePalette());
  // Needs the application object; it lives until main returns, so the log lasts the whole run.
  const qdro::THhFuncs hhFuncs(QCoreApplication::applicationFilePath(),
                               QCoreApplication::arguments());
  qdro::TSettingsStore store;
  qdro::TSystemTickClock clock;
  qdro::TMainForm form(qdro::ProgramDataDir(QCoreApplication::applicationDirPath()), store, clock);
  if (form.StartFailed()) return 1;
  if (command.Game >= 0) form.ModeBtn[command.Game]->click();
  qdro::TraceFirstPaint(form.box);
  form.show();
  return app.exec();
}
