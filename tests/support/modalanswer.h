#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

// Answers the next modal dialog from inside its own event loop: the first one
// that comes up after this object was made (a dialog already open then, such as
// the one whose answer made this object, is not it), optionally only one that
// inherits the given class. It looks every few milliseconds until the dialog
// comes or the wait runs out, and stops when this object dies, so a dialog that
// never opens leaves nothing pending; Opened tells whether one did.
//
// A dialog that the answer leaves open is rejected after it, so a check that
// fails inside an answer ends the test instead of hanging it. Keep checks out
// of answers anyway: record what the dialog shows and compare afterwards.
class TModalAnswer {
public:
  explicit TModalAnswer(std::function<void(QDialog&)> answer, const char* className = nullptr,
                        int waitMs = 10000)
      : answer_(std::move(answer)),
        className_(className),
        before_(QApplication::activeModalWidget()),
        deadline_(waitMs) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(5);
  }

  bool Opened = false;

private:
  void Look() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool fits = dialog != nullptr && dialog != before_ && dialog->isVisible() &&
                      (className_ == nullptr || dialog->inherits(className_));
    if (!fits) {
      if (deadline_.hasExpired()) timer_.stop();
      return;
    }
    timer_.stop();
    Opened = true;
    QPointer<QDialog> guard(dialog);
    answer_(*dialog);
    if (guard && guard->isVisible()) guard->reject();
  }

  std::function<void(QDialog&)> answer_;
  const char* className_;
  QPointer<QWidget> before_;
  QDeadlineTimer deadline_;
  QTimer timer_;
};
