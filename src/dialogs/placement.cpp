#include "dialogs/placement.h"

#include <QWidget>

namespace qdro {

namespace {

bool HasFrame(const QWidget& window) {
  return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

QMargins Margins(const QWidget& window, const TWindowGeometry& geometry, const QWidget* like) {
  const QMargins own = geometry.FrameMargins(window);
  if (!own.isNull() || like == nullptr || !HasFrame(window)) return own;
  // Not mapped yet: a window of the same kind of frame is the best guess, so the
  // first showing does not jump once the real frame is known.
  return geometry.FrameMargins(*like);
}

}  // namespace

QMargins TWindowGeometry::FrameMargins(const QWidget& window) const {
  const QRect outer = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                  outer.right() - client.right(), outer.bottom() - client.bottom());
}

const TWindowGeometry& DesktopGeometry() {
  static const TWindowGeometry geometry;
  return geometry;
}

QPoint CentreOnOuter(const QRect& mainOuter, const QSize& ownOuter) {
  return QPoint(mainOuter.left() + (mainOuter.width() - ownOuter.width()) / 2,
                mainOuter.top() + (mainOuter.height() - ownOuter.height()) / 2);
}

QPoint CentreOnClient(const QRect& mainOuter, const QRect& mainClient, const QSize& ownOuter) {
  return QPoint(
      mainOuter.left() + (mainOuter.width() - ownOuter.width()) / 2,
      mainOuter.top() + mainOuter.height() - (mainClient.height() + ownOuter.height()) / 2);
}

QRect OuterRect(const QWidget& window, const TWindowGeometry& geometry, const QWidget* like) {
  return window.geometry().marginsAdded(Margins(window, geometry, like));
}

void MoveOuterTo(QWidget& window, QPoint outerTopLeft, const TWindowGeometry& geometry,
                 const QWidget* like) {
  // The client rectangle is what every platform places exactly, frame or not.
  const QMargins m = Margins(window, geometry, like);
  window.setGeometry(QRect(outerTopLeft + QPoint(m.left(), m.top()), window.size()));
}

}  // namespace qdro
