#include <QApplication>

#include "dialogs/gamepalette.h"
#include "help/hh_funcs.h"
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
  if (const int status = qdro::Answer(command, stdout, stderr); status >= 0) return status;
  // Animations show each frame with an immediate repaint before a blocking wait;
  // that reaches the screen at once under X11, not under Wayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // DEVAZO repaints one small cell 20 times a second. Sent through shared
  // memory, each update also waits for the X server's completion event, which
  // costs more than the few kilobytes of pixels sent over the connection.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // The art is pixel art in a window of fixed size: only a whole-number factor
  // keeps every pixel sharp. Rounding to the nearest gives a 150 % desktop the
  // doubled window its other text is closest to, not the unscaled one.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // Lets a desktop shell match the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(QDRO_APP_ID));
  std::jthread fontLookup = qdro::PrepareFontLookup();
  QApplication app(argc, argv);
  fontLookup.join();
  app.setStyle(new qdro::TPixelTextStyle);
  // Hints and message boxes too keep the game's colours under a dark desktop scheme.
  QApplication::setPalette(qdro::GamePalette());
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
