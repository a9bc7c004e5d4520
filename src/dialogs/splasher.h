#pragma once

#include <QDialog>
#include <QTimer>

namespace qdro {

// The title picture, shown once at start. Its timer runs from creation, so
// shown modally it closes at the timer's next tick (within 3 seconds) or at a
// click on it, whichever comes first.
class TSplash : public QDialog {
  Q_OBJECT

public:
  // mainWindow: the splash centres on the screen that shows it.
  explicit TSplash(QWidget* mainWindow);

  // Closes the splash; nothing when it is not open.
  void Click();

  QTimer Timer1;

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QWidget* mainWindow_;
};

}  // namespace qdro
