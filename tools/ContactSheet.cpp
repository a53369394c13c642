// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/ContactSheet.h"

#include <QPainter>

#include "art/Palette.h"

namespace quenlow::artgen {
namespace {

// Sheet spacing in pixels: kGap separates pictures and frames the sheet, and kZoom is the
// enlargement of the larger copy of each tile.
constexpr int kGap = 8;
constexpr int kZoom = 4;
constexpr int kBlocksPerRow = 3;
constexpr QRgb kSheetGround = qRgb(96, 112, 128);
constexpr QRgb kIconGround = qRgb(240, 240, 240);  // the usual face colour of a dialog

// Maps each palette index to an opaque colour from kPaletteRgb; with inverted set, index i is read
// as 15 - i, so 0 and 15 swap, which assumes a 16-entry palette and indices from 0 to 15.
QImage ToImage(const IndexedPicture& picture, bool inverted) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int index = inverted ? 15 - picture.At(x, y) : picture.At(x, y);
      image.setPixel(x, y, 0xFF000000u | art::kPaletteRgb[index]);
    }
  }
  return image;
}

// FastTransformation copies the nearest pixel, so each pixel becomes a plain factor by factor
// square with no blending.
QImage Zoomed(const QImage& image, int factor) {
  return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

QImage ContactSheet(const std::vector<IndexedPicture>& tiles, const IndexedPicture& pause,
                    const std::vector<QImage>& icons) {
  const int tileW = art::kTileWidth;
  const int tileH = art::kTileHeight;
  // One block: the tile and its inverse at 1x, then both at 4x.
  const int blockW = kGap + tileW + kGap + tileW + 2 * kGap + kZoom * tileW + kGap + kZoom * tileW;
  const int blockH = kGap + kZoom * tileH;
  // Rounds up, so a part-filled last row still gets a row: 27 tiles at 3 a row give (27 + 2) / 3 =
  // 9 rows.
  const int blockRows = int(tiles.size() + kBlocksPerRow - 1) / kBlocksPerRow;
  const int sheetW = kBlocksPerRow * blockW + kGap;
  // The icon band starts with one gap, and each icon adds its width and a gap after it, so both
  // sides get a margin.
  int iconsW = kGap;
  int iconsH = 0;
  for (const QImage& icon : icons) {
    iconsW += icon.width() + kGap;
    iconsH = std::max(iconsH, icon.height());
  }
  // Adds the block rows, a gap above the bottom band, a band as tall as the board and a closing
  // gap.
  const int sheetH = blockRows * blockH + 2 * kGap + art::kBoardHeight + kGap;

  QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
  sheet.fill(kSheetGround);
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Tile i goes to column i % 3 and row i / 3: tile 4 lands in column 1, row 1, at left = blockW
    // + kGap.
    const int left = int(i % kBlocksPerRow) * blockW + kGap;
    const int top = int(i / kBlocksPerRow) * blockH + kGap;
    const QImage plain = ToImage(tiles[i], false);
    const QImage inverse = ToImage(tiles[i], true);
    painter.drawImage(left, top, plain);
    painter.drawImage(left + tileW + kGap, top, inverse);
    // Skips both 1x tiles, the gap between them and the double gap, the same widths that make up
    // blockW.
    const int zoomLeft = left + 2 * tileW + 3 * kGap;
    painter.drawImage(zoomLeft, top, Zoomed(plain, kZoom));
    painter.drawImage(zoomLeft + kZoom * tileW + kGap, top, Zoomed(inverse, kZoom));
  }

  const int bottomTop = blockRows * blockH + 2 * kGap;
  painter.drawImage(kGap, bottomTop, ToImage(pause, false));
  // The icons on a light ground, as a window shows them, smallest first.
  const int iconsLeft = kGap + art::kBoardWidth + 2 * kGap;
  painter.fillRect(iconsLeft, bottomTop, iconsW, iconsH + 2 * kGap, kIconGround);
  int x = iconsLeft + kGap;
  for (const QImage& icon : icons) {
    painter.drawImage(x, bottomTop + kGap, icon);
    x += icon.width() + kGap;
  }
  // Ends painting before the sheet is returned, while the painter still has it as its device.
  painter.end();
  return sheet;
}

}  // namespace quenlow::artgen
