// The built-in pictures: score digits, dialog backdrop, title, logo, flags and icons.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace qdro::art {

struct NamedImage {
  QString name;
  QImage image;
};

// The score digits: eleven 11 x 20 dot-matrix glyphs (0..9 and blank) in one strip.
QImage digitStrip();

// The program's emblem at any size: four tiles, one for each game.
QImage emblem(int size);

// Every picture file of the built-in media, by file name.
std::vector<NamedImage> builtInPictures();

}  // namespace qdro::art
