#include <QApplication>
#include <chrono>
#include <cstdio>

#include "platform/datadir.h"
#include "platform/settingsstore.h"
#include "platform/tickclock.h"
#include "shell/controls.h"
#include "shell/mainform.h"

namespace {

// With QDRO_STARTUP_TRACE set, prints the wall-clock time (ns) at which the
// board is first painted, so that a measuring script can time the start-up.
class TFirstPaintTrace : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first-paint-ns %lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Animations show each frame with an immediate repaint before a blocking wait;
  // that reaches the screen at once under X11, not under Wayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // The art is pixel art in a window of fixed size: a larger desktop text size
  // must not stretch it, and only a whole-number factor keeps every pixel sharp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication app(argc, argv);
  app.setStyle(new qdro::TPixelTextStyle);
  qdro::TSettingsStore store;
  qdro::TSystemTickClock clock;
  qdro::TMainForm form(qdro::ProgramDataDir(QCoreApplication::applicationDirPath()), store, clock);
  if (form.StartFailed()) return 1;
  form.CreateDialogs();
  TFirstPaintTrace trace;
  if (qEnvironmentVariableIsSet("QDRO_STARTUP_TRACE")) form.box->installEventFilter(&trace);
  form.show();
  return app.exec();
}
