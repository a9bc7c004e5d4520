#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace qdro {

// The largest picture file read: the biggest tile sheet a game draws from
// (1014 x 334) is 1.4 MB even at 32 bits a pixel, so anything beyond a few MB
// is not a sheet, and is refused before a byte of it is read.
constexpr qint64 kLargestPictureFile = 8 << 20;

// The bytes of a picture file that holds all that its header promises;
// nothing when it is missing, not a regular file or larger than the bound
// above. A BMP cut short loads without complaint and shows black where the
// missing rows were, so its headers are checked against the file's length: the
// pixel rows of an uncompressed bitmap, or the image size it gives. Files that
// are not BMPs are left to the picture reader.
std::optional<QByteArray> ReadPictureFile(const QString& path);

// The picture of a whole, uncompressed 24-bit BMP (what the tile sheets are),
// decoded directly: the general picture reader first looks through every image
// plugin installed, which costs the start more than the decoding. A null image
// for anything else, which is then left to the general reader.
QImage ReadPlainBitmap(const QByteArray& file);

}  // namespace qdro
