#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace qdro {

// The font of a control, named by the family the layout asks for:
// "MS Sans Serif" and "System" give the bitmap sans-serif face of the system's
// Windows-compatible font set (loaded once from its files; the default sans
// when they are missing); any other family, "Arial" among them, is handed to
// fontconfig, which maps "Arial" to its metric twin. Sizes are character
// heights in pixels, never points, so the layout does not follow the screen's
// text size. Needs a QGuiApplication.
QFont UiFont(const QString& family, int pixelSize, bool bold = false);

// Starts reading the system's font configuration on another thread, so that it
// is done while the application object is being made instead of delaying the
// first window. The thread is joined when the returned object goes.
[[nodiscard]] std::jthread PrepareFontLookup();

}  // namespace qdro
