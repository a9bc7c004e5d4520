#pragma once

class QObject;

namespace qdro {

// With QDRO_STARTUP_TRACE set in the environment, prints the wall-clock time
// in nanoseconds ("first-paint-ns N") at which target is first painted, so that
// a measuring script can time the start-up. Without it, does nothing.
void TraceFirstPaint(QObject* target);

}  // namespace qdro
