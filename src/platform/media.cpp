/*
 * Loads built-in PNG resources by name with the PNG reader forced; pixmaps are converted from the
 * image.
 */
#include "platform/media.h"

#include <QImageReader>

namespace qdro {

QImage MediaImage(const QString& file) {
  QImageReader reader(QStringLiteral(":/media/") + file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QPixmap MediaPixmap(const QString& file) { return QPixmap::fromImage(MediaImage(file)); }

}  // namespace qdro
