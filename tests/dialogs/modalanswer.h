#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>

// Answers the next modal dialog from inside its own event loop. The timer
// dies with this object, so a dialog that never opens leaves nothing pending
// for later tests, and Opened tells whether one did.
class TModalAnswer {
public:
  explicit TModalAnswer(std::function<void(QDialog&)> answer) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      Opened = true;
      answer(*dialog);
    });
    timer_.start(0);
  }

  bool Opened = false;

private:
  QTimer timer_;
};
