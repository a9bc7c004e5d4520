#pragma once

// How sharp a window is on a screen scaled by a whole factor. What is drawn in
// window pixels fills every aligned factor x factor block of device pixels
// with one colour; text is the one thing drawn finer, at the device's
// resolution. Which pixels text touches is found by drawing the window a second
// time with every text colour of every widget transparent: the pixels that
// differ are text (glyphs with their softened edges, a text cursor), everything
// else is the same in both shots. A block that holds one such pixel counts as
// text; every other block must be one colour.
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

namespace qdro::sharpblocks {

struct TShots {
  QImage Drawn;     // as the screen shows the window
  QImage TextFree;  // the same with every text colour transparent
  int Factor = 1;
};

struct TSharpness {
  int Blocks = 0;
  int Uneven = 0;                         // blocks of more than one colour
  int TextBlocks = 0;                     // blocks text touches
  int UnevenText = 0;                     // of those, blocks of more than one colour
  int UnevenOutsideText = 0;              // uneven blocks no text touches
  QPoint FirstUnevenOutsideText{-1, -1};  // in window pixels
  double UnevenShare() const { return Blocks == 0 ? 0 : double(Uneven) / Blocks; }
};

inline QImage Grab(QWidget& window) {
  QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.setDevicePixelRatio(1);
  return shot;
}

inline void HideText(QWidget& w) {
  static constexpr QPalette::ColorRole kTextRoles[] = {
      QPalette::WindowText, QPalette::ButtonText,      QPalette::Text,
      QPalette::BrightText, QPalette::HighlightedText, QPalette::PlaceholderText,
      QPalette::Link,       QPalette::LinkVisited,     QPalette::ToolTipText};
  QPalette palette = w.palette();
  for (const QPalette::ColorRole role : kTextRoles) palette.setColor(role, Qt::transparent);
  w.setPalette(palette);
}

// Widgets without a palette of their own take the changed one from their parent.
inline TShots Take(QWidget& window) {
  TShots shots;
  shots.Factor = static_cast<int>(std::lround(window.devicePixelRatio()));
  shots.Drawn = Grab(window);
  std::vector<std::pair<QWidget*, QPalette>> own;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* w : widgets) {
    if (w != &window && !w->testAttribute(Qt::WA_SetPalette)) continue;
    own.emplace_back(w, w->testAttribute(Qt::WA_SetPalette) ? w->palette() : QPalette());
    HideText(*w);
  }
  shots.TextFree = Grab(window);
  for (auto& [w, palette] : own) w->setPalette(palette);
  return shots;
}

// The blocks of an area given in window pixels (the whole window when empty).
inline TSharpness Measure(const TShots& shots, QRect area = QRect()) {
  const int f = shots.Factor;
  const QRect whole(QPoint(0, 0), shots.Drawn.size() / f);
  area = area.isEmpty() ? whole : area.intersected(whole);
  TSharpness s;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb first = shots.Drawn.pixel(x * f, y * f);
      bool even = true;
      bool text = false;
      for (int dy = 0; dy < f; ++dy) {
        for (int dx = 0; dx < f; ++dx) {
          const QRgb c = shots.Drawn.pixel(x * f + dx, y * f + dy);
          even = even && c == first;
          text = text || c != shots.TextFree.pixel(x * f + dx, y * f + dy);
        }
      }
      ++s.Blocks;
      s.Uneven += even ? 0 : 1;
      s.TextBlocks += text ? 1 : 0;
      s.UnevenText += text && !even ? 1 : 0;
      if (even || text) continue;
      if (s.UnevenOutsideText++ == 0) s.FirstUnevenOutsideText = QPoint(x, y);
    }
  }
  return s;
}

}  // namespace qdro::sharpblocks
