// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt side of the board picture: the image the window paints, and the artwork's tiles
// turned into palette indices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "PictureFixture.h"
#include "art/ArtLoader.h"
#include "tests/support/PictureWrap.h"
#include "ui/qt/ArtTiles.h"
#include "ui/qt/PaletteRows.h"
#include "ui/qt/PictureCopy.h"

namespace quenlow::testing {
namespace {

TEST(WrapPicture, ReadsThePictureInPlaceWithThePaletteAsColourTable) {
  DrawingFixture f(1);
  const QImage image = WrapPicture(*f.picture);
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  ASSERT_EQ(image.size(), QSize(640, 550));
  const QList<QRgb> expected = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
      qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  EXPECT_EQ(image.colorTable(), expected);
  EXPECT_EQ(image.constBits(), f.picture->Bits()) << "the pixels were copied";

  // Drawn after the image was made, and still seen through it.
  f.drawing.DrawLink({{1, 1}, {2, 1}}, Link{LinkShape::Straight, {1, 1}, {2, 1}});
  f.drawing.MarkCell({5, 5}, Mark::Pick);
  EXPECT_EQ(image.pixel(120, 125), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(240, 300), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

// The view's 32-bit copy is converted two pixels at a time: rectangles of odd width and at odd
// columns must come out as Qt converts the indexed picture, and leave the rest alone.
TEST(CopyToImage, GivesQtsOwnColoursInsideTheRectangleAndNothingOutside) {
  DrawingFixture f(3, SyntheticTiles(), 2);  // every palette index on the board
  f.FillBoard();
  f.drawing.DrawBoard();
  const QImage expected = WrapPicture(*f.picture).convertToFormat(QImage::Format_RGB32);
  const PixelRect cases[] = {
      {0, 0, f.picture->Width(), f.picture->Height()},
      {1, 3, 2, 4},     // one pixel
      {7, 10, 90, 11},  // odd start, odd width
      {100, 200, 355, 260},
      {-5, -5, 3, 2},  // clipped to the picture
      {1270, 1090, 1400, 1200},
      {50, 50, 50, 60},  // empty
  };
  for (const PixelRect& area : cases) {
    SCOPED_TRACE(::testing::Message()
                 << area.Left << "," << area.Top << " to " << area.Right << "," << area.Bottom);
    QImage copy(f.picture->Width(), f.picture->Height(), QImage::Format_RGB32);
    copy.fill(qRgb(1, 2, 3));
    CopyToImage(*f.picture, area, copy);
    for (int y = 0; y < copy.height(); ++y) {
      for (int x = 0; x < copy.width(); ++x) {
        const bool inside = x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
        ASSERT_EQ(copy.pixel(x, y), inside ? expected.pixel(x, y) : qRgb(1, 2, 3)) << x << "," << y;
      }
    }
  }
}

// Each way this processor has of turning a row into colours gives the palette colour of each
// index's low four bits, whatever the row's start and length, and writes nothing beside it.
TEST(PaletteRows, EveryConverterGivesThePaletteColoursOfAnyRow) {
  std::vector<std::pair<const char*, palette_rows::RowConverter>> converters = {
      {"in pairs", palette_rows::ConvertInPairs}};
  if (const palette_rows::RowConverter shuffle = palette_rows::ShuffleConverter())
    converters.emplace_back("by shuffle", shuffle);
  // Every low nibble, with and without high bits set.
  std::vector<std::uint8_t> indices(80);
  for (std::size_t i = 0; i < indices.size(); ++i)
    indices[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const QList<QRgb>& palette = art::Palette();
  const QRgb untouched = qRgb(1, 2, 3);
  for (const auto& [name, convert] : converters) {
    for (int start = 0; start < 17; ++start) {
      for (int count = 0; count <= 48; ++count) {
        std::vector<QRgb> row(indices.size(), untouched);
        convert(indices.data() + start, row.data() + start, count);
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
          const bool inside = x >= start && x < start + count;
          ASSERT_EQ(row[static_cast<std::size_t>(x)],
                    inside ? palette[indices[static_cast<std::size_t>(x)] & 0x0F] : untouched)
              << name << ", start " << start << ", count " << count << ", at " << x;
        }
      }
    }
  }
}

TEST(ToIndexedImage, MatchesColoursToThePaletteWhateverTheImageFormat) {
  // An indexed image whose colour table runs backwards: index i holds the colour 15 - i.
  QImage reversed(3, 2, QImage::Format_Indexed8);
  QList<QRgb> backwards = art::Palette();
  std::reverse(backwards.begin(), backwards.end());
  reversed.setColorTable(backwards);
  const int reversedIndices[] = {0, 4, 11, 15, 7, 8};
  for (int i = 0; i < 6; ++i)
    reversed.setPixel(i % 3, i / 3, static_cast<uint>(reversedIndices[i]));

  QImage rgb(3, 2, QImage::Format_ARGB32);
  const QRgb colours[] = {qRgb(255, 255, 0), qRgb(0, 0, 0),       qRgb(192, 192, 192),
                          qRgb(250, 250, 8), qRgb(120, 130, 128), qRgb(255, 255, 255)};
  for (int i = 0; i < 6; ++i) rgb.setPixel(i % 3, i / 3, colours[i]);

  struct Case {
    const char* Name;
    QImage Image;
    std::vector<std::uint8_t> Indices;
  };
  const Case cases[] = {
      {"indexed, own colour table", reversed, {15, 11, 4, 0, 8, 7}},
      {"true colour, near colours rounded", rgb, {11, 0, 8, 11, 7, 15}},
  };
  for (const Case& c : cases) {
    const IndexedImage out = ToIndexedImage(c.Image);
    EXPECT_EQ(out.Width, 3) << c.Name;
    EXPECT_EQ(out.Height, 2) << c.Name;
    EXPECT_EQ(out.Pixels, c.Indices) << c.Name;
  }
  EXPECT_FALSE(ToIndexedImage(QImage()).Usable());
}

TEST(LoadTilePictures, GivesEveryTileAsPaletteIndices) {
  const TilePictures tiles = LoadTilePictures();
  for (int kind = 0; kind <= 26; ++kind) {
    const IndexedImage& tile = tiles[static_cast<std::size_t>(kind)];
    ASSERT_TRUE(tile.Usable()) << kind;
    EXPECT_EQ(tile.Width, 40) << kind;
    EXPECT_EQ(tile.Height, 50) << kind;
    const std::set<std::uint8_t> used(tile.Pixels.begin(), tile.Pixels.end());
    if (kind == 0) {
      EXPECT_EQ(used, std::set<std::uint8_t>{kBlack});
    } else {
      // A black frame round a white field: black, grey, silver and white only.
      EXPECT_EQ(tile.At(0, 0), kBlack) << kind;
      EXPECT_EQ(tile.At(39, 49), kBlack) << kind;
      EXPECT_EQ(tile.At(1, 1), kWhite) << kind;
      for (const std::uint8_t index : used) {
        EXPECT_TRUE(index == 0 || index == 7 || index == 8 || index == 15)
            << kind << ": " << int{index};
      }
    }
  }
}

}  // namespace
}  // namespace quenlow::testing
