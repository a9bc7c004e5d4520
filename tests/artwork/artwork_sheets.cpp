// The tile sheets must hold every region where the games copy from, with sprites and
// masks that compose cleanly under AND-then-OR drawing.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QRect>

#include <map>
#include <string>

#include "colourcheck.h"
#include "shell/gametable.h"

namespace {

QImage loadSheet(const char* name) {
  const QString path = QStringLiteral(QDRO_SHEET_DIR "/") + QLatin1String(name);
  QImage img(path);
  return img.convertToFormat(QImage::Format_RGB32);
}

int bmpBitsPerPixel(const char* name) {
  QFile f(QStringLiteral(QDRO_SHEET_DIR "/") + QLatin1String(name));
  if (!f.open(QIODevice::ReadOnly)) {
    return -1;
  }
  const QByteArray head = f.read(30);
  if (head.size() < 30 || !head.startsWith("BM")) {
    return -1;
  }
  return static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
}

QImage sheetOf(qdro::TGameMode mode) { return loadSheet(qdro::GameRow(mode).Sheet); }

class SheetFiles : public ::testing::TestWithParam<qdro::TGameRow> {};

TEST_P(SheetFiles, AreTwentyFourBitBitmapsLargeEnoughForEveryRegion) {
  const qdro::TGameRow& row = GetParam();
  EXPECT_EQ(bmpBitsPerPixel(row.Sheet), 24);
  const QImage img = loadSheet(row.Sheet);
  ASSERT_FALSE(img.isNull()) << row.Sheet;
  EXPECT_GE(img.width(), row.SheetSize.width());
  EXPECT_GE(img.height(), row.SheetSize.height());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, SheetFiles, ::testing::ValuesIn(qdro::kGameTable),
                         [](const auto& info) { return std::string(info.param.Name); });

// Black in the picture wherever the mask is white, and a mask of pure black and white:
// then AND with the mask and OR with the picture leaves the cell untouched outside.
void expectComplementary(const QImage& sheet, QRect picture, QRect mask) {
  int inside = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb m = sheet.pixel(mask.x() + x, mask.y() + y) & 0xffffff;
      const QRgb p = sheet.pixel(picture.x() + x, picture.y() + y) & 0xffffff;
      ASSERT_TRUE(m == 0 || m == 0xffffff) << "mask pixel " << x << "," << y;
      if (m == 0xffffff) {
        ASSERT_EQ(p, 0u) << "picture not black outside the mask at " << x << "," << y;
      } else {
        ++inside;
      }
    }
  }
  // A real sprite covers a good part of its square, and leaves the corners free.
  EXPECT_GT(inside, picture.width() * picture.height() / 3);
  EXPECT_EQ(sheet.pixel(mask.topLeft()) & 0xffffff, 0xffffffu);
}

TEST(DevazoSheet, EveryRollingFrameAndItsMaskAreComplementary) {
  const QImage sheet = sheetOf(qdro::gmDevazo);
  for (int g = 0; g < 16; ++g) {
    SCOPED_TRACE(g);
    expectComplementary(sheet, QRect(32 * g, 365, 32, 32), QRect(32 * g, 397, 32, 32));
  }
}

TEST(DevazoSheet, CellTilesDifferByPillCountAndByEmptied) {
  const QImage sheet = sheetOf(qdro::gmDevazo);
  std::vector<QImage> tiles;
  for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
    tiles.push_back(sheet.copy(32 * k, 333, 32, 32));
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      EXPECT_NE(tiles[i], tiles[j]) << i << " vs " << j;
    }
  }
}

TEST(ZeruSheet, EmptyWellIsTheBackgroundShiftedOverTheLargestWell) {
  const QImage sheet = sheetOf(qdro::gmZeru);
  const QRect well(26, 23, 12 * 32, 9 * 32);
  EXPECT_EQ(sheet.copy(well), sheet.copy(well.translated(482, -17)));
}

TEST(ZeruSheet, BricksAndColourTilesAreAllDifferent) {
  const QImage sheet = sheetOf(qdro::gmZeru);
  std::vector<QImage> tiles;
  tiles.reserve(13);
  for (int i = 0; i < 13; ++i) {
    tiles.push_back(sheet.copy(500 + 32 * i, 300, 32, 32));
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      EXPECT_NE(tiles[i], tiles[j]) << i << " vs " << j;
    }
  }
}

// The colour of most pixels in a rectangle: a symbol's flat face.
QRgb commonestColour(const QImage& img, QRect r) {
  std::map<QRgb, int> count;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) ++count[img.pixel(x, y) & 0xffffff];
  }
  return std::max_element(count.begin(), count.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// Every symbol stands out from its brick by at least 3:1 all round it, and the
// nine bricks differ in lightness, as seen with normal vision and with each
// kind of dichromacy: colour-blind players tell the bricks apart by both.
TEST(ZeruSheet, BrickSymbolsContrastAndBricksDifferInLightness) {
  using namespace qdro::colourcheck;
  const QImage sheet = sheetOf(qdro::gmZeru);
  for (TVision v : kVisions) {
    SCOPED_TRACE(Name(v));
    std::array<double, 9> lightness{};
    for (int s = 0; s < 9; ++s) {
      const QImage tile = sheet.copy(500 + 32 * s, 300, 32, 32);
      const QRgb symbol = commonestColour(tile, QRect(9, 9, 14, 14));
      for (QPoint around : {QPoint(6, 16), QPoint(25, 16), QPoint(16, 25), QPoint(16, 6)}) {
        EXPECT_GE(Contrast(symbol, tile.pixel(around), v), 3.0)
            << "brick " << s + 1 << " at " << around.x() << "," << around.y();
      }
      lightness[s] = (Lightness(tile.pixel(6, 16), v) + Lightness(tile.pixel(25, 16), v)) / 2;
    }
    for (int a = 0; a < 9; ++a) {
      for (int b = a + 1; b < 9; ++b) {
        EXPECT_GE(std::abs(lightness[a] - lightness[b]), 4.0)
            << "bricks " << a + 1 << " and " << b + 1;
      }
    }
  }
}

// The colour-count tiles show the count in the tile's own hue only: the
// board's colours are dealt at random, so no other colour may appear there.
TEST(ZeruSheet, ColourTilesHoldNoBrickColours) {
  const QImage sheet = sheetOf(qdro::gmZeru);
  for (int k = 2; k <= 5; ++k) {
    const QImage tile = sheet.copy(788 + 32 * (k - 2), 300, 32, 32);
    const int tileHue = QColor(tile.pixel(16, 5)).hsvHue();
    for (int y = 2; y < 30; ++y) {
      for (int x = 2; x < 30; ++x) {
        const QColor c(tile.pixel(x, y));
        if (c.hsvSaturation() < 60 || c.value() < 60)
          continue;  // greys and near black carry no colour
        const int off = std::abs(c.hsvHue() - tileHue);
        EXPECT_LE(std::min(off, 360 - off), 25) << "tile " << k << " at " << x << "," << y;
      }
    }
  }
}

TEST(RuvuvSheet, ObjectImagesAndMasksAreComplementary) {
  const QImage sheet = sheetOf(qdro::gmRuvuv);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    expectComplementary(sheet, QRect(600, 40 * (k - 1), 40, 40), QRect(640, 40 * (k - 1), 40, 40));
  }
}

TEST(RuvuvSheet, DormantOverlayDimsWithoutHidingTheObject) {
  const QImage sheet = sheetOf(qdro::gmRuvuv);
  int black = 0;
  for (int y = 240; y < 280; ++y) {
    for (int x = 640; x < 680; ++x) {
      const QRgb c = sheet.pixel(x, y) & 0xffffff;
      ASSERT_TRUE(c == 0 || c == 0xffffff) << x << "," << y;
      black += c == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(black, 40 * 40 / 10);
  EXPECT_LT(black, 40 * 40 / 2);
}

TEST(RuvuvSheet, SelectedPaletteButtonsDifferFromPlainOnes) {
  const QImage sheet = sheetOf(qdro::gmRuvuv);
  for (int col = 0; col < 2; ++col) {
    for (int row = 0; row < 3; ++row) {
      const QRect plain(503 + 49 * col, 55 * row, 48, 48);
      EXPECT_NE(sheet.copy(plain), sheet.copy(plain.translated(0, 160))) << col << "," << row;
    }
  }
}

TEST(ZidavSheet, SevenDifferentPlates) {
  const QImage sheet = sheetOf(qdro::gmZidav);
  for (int i = 0; i < 7; ++i) {
    for (int j = i + 1; j < 7; ++j) {
      EXPECT_NE(sheet.copy(500, 35 * i, 35, 35), sheet.copy(500, 35 * j, 35, 35));
    }
  }
}

}  // namespace
