#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace qdro {

// How wide the frame and caption bar of a top-level window are on each side.
// The window manager decides them, and tells only once a window is mapped;
// tests replace this to give windows a caption bar where the platform has none.
class TWindowGeometry {
public:
  virtual ~TWindowGeometry() = default;
  // Zero while the window manager has not told them yet.
  virtual QMargins FrameMargins(const QWidget& window) const;
};

// The window manager's own account.
const TWindowGeometry& DesktopGeometry();

// Where the game's windows go, given outer (frame included) and client rectangles in
// desktop coordinates. Every division truncates toward zero.
//
// The borderless message dialogs: centred on the main window's outer rectangle.
QPoint CentreOnOuter(const QRect& mainOuter, const QSize& ownOuter);
// The language dialog and the about box: centred horizontally on the main window's
// outer rectangle and vertically on its client height, measured up from its lower edge.
QPoint CentreOnClient(const QRect& mainOuter, const QRect& mainClient, const QSize& ownOuter);

// Outer rectangle of a top-level window; for one whose frame is not known yet, the
// frame of `like` stands in when `window` has a frame of its own.
QRect OuterRect(const QWidget& window, const TWindowGeometry& geometry,
                const QWidget* like = nullptr);
// Moves a top-level window so that its outer rectangle starts at the given point.
void MoveOuterTo(QWidget& window, QPoint outerTopLeft, const TWindowGeometry& geometry,
                 const QWidget* like = nullptr);

}  // namespace qdro
