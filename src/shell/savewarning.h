#pragma once

#include <QString>

class QWidget;

namespace qdro {

// Tells the player that settings or scores could not be saved, naming the
// file and the reason: once per run in a message over the window, so that a
// read-only store does not nag at every high score, and as one line on
// standard error.
class TSaveWarning {
public:
  TSaveWarning(QWidget* window, const int& language) : window_(window), language_(language) {}
  void Failed(const QString& file, const QString& reason);

private:
  QWidget* window_;
  const int& language_;
  bool told_ = false;
};

}  // namespace qdro
