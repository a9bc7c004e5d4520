#pragma once

#include <QString>
#include <array>

class QWidget;

namespace qdro {

struct TStoreFailure;

// Tells the player that settings or scores could not be saved, or that the
// store's file could not be read whole and was kept aside, naming the files
// and the reason: each kind once per run in a message over the window, so
// that a read-only store does not nag at every high score, and as one line on
// standard error.
class TSaveWarning {
public:
  TSaveWarning(QWidget* window, const int& language) : window_(window), language_(language) {}
  void Failed(const TStoreFailure& failure);

private:
  QString Text(const TStoreFailure& failure) const;

  QWidget* window_;
  const int& language_;
  std::array<bool, 2> told_{};
};

}  // namespace qdro
