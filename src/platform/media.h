#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace qdro {

// A picture of the built-in media (":/media/<file>"), a null picture when there
// is none. They are all PNGs, read by Qt's own PNG reader: a reader left to
// decide first loads every image plugin installed to ask whether one of them
// wants the format, which costs the start more than the pictures themselves.
QImage MediaImage(const QString& file);
QPixmap MediaPixmap(const QString& file);

}  // namespace qdro
