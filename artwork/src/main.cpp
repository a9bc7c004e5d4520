// quadrillo_artgen <program dir> <media dir>
// Draws the tile sheets into the program directory together with the music, and the
// built-in pictures and sounds into the media directory.
#include "canvas.h"
#include "glyphs.h"
#include "music.h"
#include "pictures.h"
#include "sheets.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

using namespace qdro::art;

// True only if the file opened and every byte was written; QFile closes when it leaves scope.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool writeSheets(const QDir& dir) {
  // The && chain stops at the first sheet that fails, leaving later sheets unwritten; the four
  // sheets become b1.bmp to b4.bmp in this order.
  return saveBmp24(devazoSheet(), dir.filePath("b1.bmp")) &&
         saveBmp24(zeruSheet(), dir.filePath("b2.bmp")) &&
         saveBmp24(ruvuvSheet(), dir.filePath("b3.bmp")) &&
         saveBmp24(zidavSheet(), dir.filePath("b4.bmp"));
}

bool writePictures(const QDir& dir) {
  bool ok = true;
  for (const NamedImage& n : builtInPictures()) {
    // The save comes before && ok, so every picture is still attempted after an earlier failure,
    // while ok remembers any failure.
    ok = savePng(n.image, dir.filePath(n.name)) && ok;
  }
  for (const NamedImage& n : toolbarGlyphs()) {
    ok = savePng(n.image, dir.filePath(n.name)) && ok;
  }
  return ok;
}

bool writeSounds(const QDir& dir) {
  bool ok = true;
  const auto waves = waveSamples();
  for (std::size_t i = 0; i < waves.size(); ++i) {
    // Numbers start at 1 and are padded to two digits: wave01.wav, wave02.wav and so on.
    const QString name = QStringLiteral("wave%1.wav").arg(i + 1, 2, 10, QLatin1Char('0'));
    ok = writeFile(dir.filePath(name), wavFile(waves[i])) && ok;
  }
  return ok;
}

bool writeMusic(const QDir& dir) {
  bool ok = true;
  for (const Tune& t : tunes()) {
    ok = writeFile(dir.filePath(t.fileName), t.midi) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs a QGuiApplication for fonts and text rendering, so it is created before anything
  // else.
  QGuiApplication app(argc, argv);
  // Exit code 2 means wrong usage; 1 means any other failure.
  if (argc != 3) {
    std::fprintf(stderr, "usage: quadrillo_artgen <program dir> <media dir>\n");
    return 2;
  }
  if (!loadLetterFonts()) {
    std::fprintf(stderr, "quadrillo_artgen: the Liberation Sans fonts are missing\n");
    return 1;
  }
  const QDir programDir(QString::fromLocal8Bit(argv[1]));
  const QDir mediaDir(QString::fromLocal8Bit(argv[2]));
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(programDir.path()) || !QDir().mkpath(mediaDir.path())) {
    std::fprintf(stderr, "quadrillo_artgen: cannot create the output folders\n");
    return 1;
  }
  // Groups run in this order, and && skips the rest once one group fails.
  const bool ok = writeSheets(programDir) && writePictures(mediaDir) && writeSounds(mediaDir) &&
                  writeMusic(programDir);
  if (!ok) {
    std::fprintf(stderr, "quadrillo_artgen: could not write every file\n");
    return 1;
  }
  return 0;
}
