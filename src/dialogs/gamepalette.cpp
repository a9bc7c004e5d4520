/*
 * Builds one fixed palette: black text on a light grey face and white fields, grey shades, a blue
 * highlight and pale tooltips. Disabled text is set to mid grey for three roles.
 */
#include "dialogs/gamepalette.h"

namespace qdro {

QPalette GamePalette() {
  const QColor face(240, 240, 240);
  QPalette p(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(160, 160, 160), Qt::black,
             Qt::white, Qt::white, face);
  p.setColor(QPalette::Midlight, QColor(227, 227, 227));
  p.setColor(QPalette::Shadow, QColor(105, 105, 105));
  p.setColor(QPalette::Highlight, QColor(0, 120, 215));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  p.setColor(QPalette::ToolTipText, Qt::black);
  p.setColor(QPalette::PlaceholderText, QColor(120, 120, 120));
  p.setColor(QPalette::Link, QColor(0, 0, 255));
  // Only these three roles get a disabled colour here.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
  return p;
}

}  // namespace qdro
