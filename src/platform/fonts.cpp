#include "platform/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace qdro {

namespace {

const QString kBitmapSans = QStringLiteral("MS Sans Serif");

// The two files hold different pixel sizes of the same face (11 px only in
// the .fon), so both are loaded; Debian has used both folders over time.
bool LoadBitmapSans() {
  const char* const files[] = {
      "/usr/share/wine/fonts/ms_sans_serif.ttf", "/usr/share/wine/fonts/sserife.fon",
      "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf", "/usr/share/fonts/truetype/wine/sserife.fon"};
  bool any = false;
  for (const char* file : files) {
    const QString path = QString::fromLatin1(file);
    if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) any = true;
  }
  return any;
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

}  // namespace qdro
