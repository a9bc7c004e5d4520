/*
 * Drives a QTimer whose timeout signal calls the given callback every period.
 */
#include "platform/repeatingtimer.h"

namespace qdro {

void TQtRepeatingTimer::Start(std::chrono::milliseconds period, std::function<void()> onTick) {
  QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  timer_.start(period);
}

}  // namespace qdro
