#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qdro {

// Whether a picture file holds all that its header promises. A BMP cut short
// loads without complaint and shows black where the missing rows were, so its
// headers are checked against the file's length: the pixel rows of an
// uncompressed bitmap, or the image size it gives. Files that are not BMPs
// are left to the picture reader.
bool PictureFileIsWhole(const QString& path);

// The picture of a whole, uncompressed 24-bit BMP (what the tile sheets are),
// decoded directly: the general picture reader first looks through every image
// plugin installed, which costs the start more than the decoding. A null image
// for anything else, which is then left to the general reader.
QImage ReadPlainBitmap(const QByteArray& file);

}  // namespace qdro
