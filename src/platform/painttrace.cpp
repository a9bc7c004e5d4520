/*
 * When the trace variable is set, installs a one-shot event filter that prints the wall-clock time
 * of the target's first paint, then removes and deletes itself.
 */
#include "platform/painttrace.h"

#include <QEvent>
#include <QObject>
#include <chrono>
#include <cstdio>

namespace qdro {

namespace {

class TFirstPaintTrace : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false here and below lets every event, the paint included, go on to the target.
    if (event->type() != QEvent::Paint) return false;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::printf("first-paint-ns %lld\n", static_cast<long long>(ns));
    std::fflush(stdout);
    watched->removeEventFilter(this);
    // deleteLater is used rather than delete because the filter is still inside its own call.
    deleteLater();
    return false;
  }
};

}  // namespace

void TraceFirstPaint(QObject* target) {
  if (!qEnvironmentVariableIsSet("QDRO_STARTUP_TRACE")) return;
  target->installEventFilter(new TFirstPaintTrace(target));
}

}  // namespace qdro
