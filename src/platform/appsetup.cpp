#include "platform/appsetup.h"

#include <QGuiApplication>

namespace qdro {

void PrepareApplication() {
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
  // The launcher's name: a desktop shell matches the window to the launcher
  // and its icon by it (the Wayland app id).
  QGuiApplication::setDesktopFileName(QStringLiteral(QDRO_APP_ID));
}

}  // namespace qdro
