#pragma once

#include <QString>

namespace qdro {

// Whether a picture file holds all that its header promises. A BMP cut short
// loads without complaint and shows black where the missing rows were, so its
// headers are checked against the file's length: the pixel rows of an
// uncompressed bitmap, or the image size it gives. Files that are not BMPs
// are left to the picture reader.
bool PictureFileIsWhole(const QString& path);

}  // namespace qdro
