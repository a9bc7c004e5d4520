// The yardstick for the start-up time: a bare window of the game's size that
// paints a plain field, traced like the game's board.
#include <QApplication>
#include <QWidget>

#include "platform/painttrace.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(500, 366);
  window.setAutoFillBackground(true);
  qdro::TraceFirstPaint(&window);
  window.show();
  return app.exec();
}
