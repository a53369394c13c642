// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/ArtTiles.h"

#include <QHash>
#include <climits>

#include "art/ArtLoader.h"

namespace quenlow {
namespace {

// Finds the palette entry with the least squared RGB distance to the colour; alpha is not looked
// at. Because only a strictly smaller distance replaces the best, a tie goes to the lower index:
// for colour (10,0,0) and entries (0,0,0) and (20,0,0), both at distance 100, entry 0 wins. An
// empty palette gives 0.
std::uint8_t NearestIndex(QRgb colour) {
  int best = 0;
  int bestDistance = INT_MAX;
  const QList<QRgb>& palette = art::Palette();
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    const QRgb entry = palette[i];
    const int dr = qRed(colour) - qRed(entry);
    const int dg = qGreen(colour) - qGreen(entry);
    const int db = qBlue(colour) - qBlue(entry);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage ToIndexedImage(const QImage& image) {
  IndexedImage out;
  if (image.isNull()) return out;
  out.Width = image.width();
  out.Height = image.height();
  out.Pixels.resize(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height));

  if (image.format() == QImage::Format_Indexed8) {
    // Only the colour table needs matching; the pixels are then looked up by their index.
    const QList<QRgb> table = image.colorTable();
    // Zero-initialised, so a pixel index past the end of the colour table maps to palette entry 0.
    std::array<std::uint8_t, 256> toPalette{};
    for (int i = 0; i < table.size() && i < 256; ++i)
      toPalette[static_cast<std::size_t>(i)] = NearestIndex(table[i]);
    for (int y = 0; y < out.Height; ++y) {
      const uchar* row = image.constScanLine(y);
      for (int x = 0; x < out.Width; ++x) {
        out.Pixels[static_cast<std::size_t>(y * out.Width + x)] = toPalette[row[x]];
      }
    }
    return out;
  }

  // Any other format is turned into 32-bit RGB so that each pixel can be read as one QRgb.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Caches the match for each distinct colour, so the palette search runs once per colour rather
  // than once per pixel: a 40 x 50 tile of five colours takes five searches, not 2000.
  QHash<QRgb, std::uint8_t> seen;
  for (int y = 0; y < out.Height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < out.Width; ++x) {
      auto found = seen.constFind(row[x]);
      if (found == seen.constEnd()) found = seen.insert(row[x], NearestIndex(row[x]));
      out.Pixels[static_cast<std::size_t>(y * out.Width + x)] = found.value();
    }
  }
  return out;
}

// Decodes each TileKind from 0 to 26 at the one scale, which fits TileSet's Loader.
TilePictures LoadTilePictures(int scale) {
  TilePictures tiles;
  for (int kind = 0; kind < static_cast<int>(tiles.size()); ++kind) {
    tiles[static_cast<std::size_t>(kind)] = ToIndexedImage(art::TilePicture(kind, scale));
  }
  return tiles;
}

}  // namespace quenlow
