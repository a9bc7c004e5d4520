#pragma once

#include <QDialog>
#include <memory>

#include "platform/repeatingtimer.h"

namespace qdro {

// The title picture, shown once at start. Its 3-second timer runs from
// creation, so shown modally it closes at the timer's next tick (within 3
// seconds) or at a click on it, whichever comes first.
class TSplash : public QDialog {
  Q_OBJECT

public:
  // mainWindow: the splash centres on the screen that shows it. timer1 starts
  // counting here, when the splash is made, not when it is shown.
  explicit TSplash(QWidget* mainWindow,
                   std::unique_ptr<TRepeatingTimer> timer1 = std::make_unique<TQtRepeatingTimer>());

  // Closes the splash; nothing when it is not open.
  void Click();

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QWidget* mainWindow_;
  std::unique_ptr<TRepeatingTimer> timer1_;
};

}  // namespace qdro
