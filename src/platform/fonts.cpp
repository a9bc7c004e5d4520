#include "platform/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace qdro {

namespace {

const QString kBitmapSans = QStringLiteral("MS Sans Serif");

// Only the TrueType-wrapped file: the same face's .fon files register the
// family but render through a monospace stand-in. Its strikes are 13, 16 and
// 20 pixels; other sizes use the nearest. Debian has used both folders.
bool LoadBitmapSans() {
  for (const char* file : {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                           "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"}) {
    const QString path = QString::fromLatin1(file);
    if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) return true;
  }
  return false;
}

bool BitmapSansAvailable() {
  static const bool loaded = LoadBitmapSans();
  return loaded;
}

}  // namespace

QFont UiFont(const QString& family, int pixelSize, bool bold) {
  QFont font;
  const bool bitmapSans = family == kBitmapSans || family == QStringLiteral("System");
  if (!bitmapSans) {
    font.setFamilies({family});
  } else if (BitmapSansAvailable()) {
    font.setFamilies({kBitmapSans});
  } else {
    font.setStyleHint(QFont::SansSerif);
  }
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

std::jthread PrepareFontLookup() {
  // FcInit is safe to race with Qt's own call: the first complete one wins.
  return std::jthread([] { FcInit(); });
}

}  // namespace qdro
