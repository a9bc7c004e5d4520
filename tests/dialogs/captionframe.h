#pragma once

#include <QWidget>

#include "dialogs/placement.h"

// A window manager that gives every framed window a caption bar and uneven
// borders, so that centring on the outer rectangle and centring on the client
// area land on different places (the offscreen platform's frames are even).
class TCaptionFrame : public qdro::TWindowGeometry {
public:
  static constexpr QMargins kMargins{3, 24, 5, 4};

  QMargins FrameMargins(const QWidget& window) const override {
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : kMargins;
  }
};
