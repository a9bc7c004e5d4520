// The built-in pictures: the exact score digits and every picture at its size.
#include <gtest/gtest.h>
#include <QImage>

namespace {

// A missing or undecodable file gives a null image, which the tests report as a failure.
QImage loadMedia(const char* name) {
  return QImage(QStringLiteral(QDRO_MEDIA_DIR "/") + QLatin1String(name));
}

struct PictureSize {
  const char* name;
  int width;
  int height;
};

class MediaPictures : public ::testing::TestWithParam<PictureSize> {};

// The file name is streamed with each failure, so a failed parameter names its picture.
TEST_P(MediaPictures, ExistAtTheirSize) {
  const PictureSize p = GetParam();
  const QImage img = loadMedia(p.name);
  ASSERT_FALSE(img.isNull()) << p.name;
  EXPECT_EQ(img.size(), QSize(p.width, p.height)) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, MediaPictures,
    ::testing::Values(
        PictureSize{"digits.png", 121, 20}, PictureSize{"dialog.png", 320, 200},
        PictureSize{"title.png", 200, 150}, PictureSize{"logo.png", 100, 75},
        PictureSize{"flags_en.png", 53, 20}, PictureSize{"flags_de.png", 80, 20},
        PictureSize{"glyph_mix.png", 36, 18}, PictureSize{"glyph_oops.png", 18, 18},
        PictureSize{"glyph_size.png", 32, 16}, PictureSize{"glyph_sound.png", 32, 16},
        PictureSize{"glyph_midi.png", 32, 16}, PictureSize{"glyph_highscore.png", 18, 18},
        PictureSize{"glyph_exit.png", 18, 18}, PictureSize{"glyph_devazo.png", 19, 19},
        PictureSize{"glyph_rizaz.png", 19, 19}, PictureSize{"glyph_ruvuv.png", 19, 19},
        PictureSize{"glyph_zidav.png", 17, 19}, PictureSize{"glyph_tongue.png", 15, 15},
        PictureSize{"glyph_help.png", 18, 18}, PictureSize{"glyph_info.png", 18, 18},
        PictureSize{"glyph_wobblix.png", 26, 20}, PictureSize{"btn_podium.png", 18, 18},
        PictureSize{"btn_cross.png", 36, 18}, PictureSize{"btn_smile.png", 17, 17},
        PictureSize{"btn_sad.png", 17, 17}, PictureSize{"btn_door.png", 18, 18},
        PictureSize{"btn_lips.png", 15, 15}, PictureSize{"btn_tick.png", 36, 18},
        PictureSize{"icon16.png", 16, 16}, PictureSize{"icon32.png", 32, 32},
        PictureSize{"icon48.png", 48, 48}, PictureSize{"icon64.png", 64, 64},
        PictureSize{"icon128.png", 128, 128}, PictureSize{"icon256.png", 256, 256}));

// hasAlphaChannel reflects the image format, so a PNG saved with an alpha channel fails even if
// every pixel is opaque.
TEST(DialogPicture, IsOpaque) { EXPECT_FALSE(loadMedia("dialog.png").hasAlphaChannel()); }

// Two-glyph images: the disabled look on the right is not the normal look.
TEST(GlyphPairs, DisabledHalfDiffersFromNormalHalf) {
  // Each of these holds two glyphs side by side, split at width / 2: a 36-wide image gives two
  // 18-wide halves.
  for (const char* name : {"glyph_mix.png", "glyph_size.png", "glyph_sound.png", "glyph_midi.png",
                           "btn_cross.png", "btn_tick.png"}) {
    const QImage img = loadMedia(name);
    const int half = img.width() / 2;
    EXPECT_NE(img.copy(0, 0, half, img.height()), img.copy(half, 0, half, img.height())) << name;
  }
}

// Each of the eleven 11 x 20 glyphs is a 4 x 7 grid of 2 x 2 dots on a 3-pixel pitch,
// lit (0, 255, 0) or unlit (0, 64, 0), with black between the dots.
TEST(DigitStrip, DotsLitUnlitAndBlackExactly) {
  // Converting to RGB32 fixes every pixel's alpha at 0xff; the OR below also makes each comparison
  // ignore alpha.
  const QImage strip = loadMedia("digits.png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(strip.size(), QSize(121, 20));
  const QRgb lit = qRgb(0, 255, 0);
  const QRgb unlit = qRgb(0, 64, 0);
  std::vector<QImage> glyphs;
  // Eleven glyphs of 11 pixels fill the 121-pixel strip; glyph g starts at column 11g.
  for (int g = 0; g < 11; ++g) {
    int litDots = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 11; ++x) {
        const QRgb c = strip.pixel(11 * g + x, y) | 0xff000000;
        // On a 3-pixel pitch, columns 0-1, 3-4, 6-7 and 9-10 and rows 0-1 through 18-19 are dots,
        // giving the 4 x 7 grid; every third line between them must be black.
        const bool inDot = x % 3 != 2 && y % 3 != 2;
        if (!inDot) {
          ASSERT_EQ(c, qRgb(0, 0, 0)) << "glyph " << g << " at " << x << "," << y;
          continue;
        }
        ASSERT_TRUE(c == lit || c == unlit) << "glyph " << g << " at " << x << "," << y;
        // The four pixels of a dot agree.
        ASSERT_EQ(c, strip.pixel(11 * g + x - x % 3, y - y % 3) | 0xff000000);
        // Each dot is counted once, at its top-left pixel.
        litDots += (c == lit && x % 3 == 0 && y % 3 == 0) ? 1 : 0;
      }
    }
    // Glyph 10 is the blank; each of the digits 0 to 9 must light at least 7 of its 28 dots.
    if (g == 10) {
      EXPECT_EQ(litDots, 0) << "the blank glyph has no lit dot";
    } else {
      EXPECT_GE(litDots, 7) << "digit " << g;
    }
    glyphs.push_back(strip.copy(11 * g, 0, 11, 20));
  }
  // Compares every pair of glyphs, so no two digits look the same.
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
      EXPECT_NE(glyphs[i], glyphs[j]) << i << " vs " << j;
    }
  }
}

}  // namespace
