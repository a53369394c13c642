// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/IconDrawing.h"

#include <array>

#include "art/Palette.h"

namespace quenlow::artgen {
namespace {

// A 9 by 10 glyph band occupies rows 11 to 20 of the 32-pixel icon.
constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 10;
constexpr int kBandTop = 11;

using Glyph = std::array<const char*, kGlyphHeight>;

// Strokes are two pixels wide, so that every stroke keeps one pixel in the 16-pixel icon.
constexpr Glyph kQ = {
    "..#####..", ".#######.", "###...###", "##.....##", "##.....##",
    "##..##.##", "###..####", ".#######.", "..######.", "......###",
};
constexpr Glyph kN = {
    "###....##", "###....##", "####...##", "##.##..##", "##.##..##",
    "##..##.##", "##..##.##", "##...####", "##....###", "##....###",
};
constexpr Glyph kL = {
    "##.......", "##.......", "##.......", "##.......", "##.......",
    "##.......", "##.......", "##.......", "#########", "#########",
};

// glyph refers to one of the constexpr glyphs, left is its first column and colour a palette
// index.
struct Letter {
  const Glyph& glyph;
  int left;
  int colour;
};

}  // namespace

// Starts with every index black and every pixel transparent. Q is drawn in black, so only the
// opaque mask separates it from the ground.
IconPicture DrawIcon() {
  IconPicture icon{IndexedPicture(art::kIconSize, art::kIconSize, art::kBlack),
                   std::vector<bool>(art::kIconSize * art::kIconSize, false)};
  // Lefts 1, 11 and 21 fill columns 1–9, 11–19 and 21–29, leaving gaps at columns 10 and 20. Both
  // are even, so HalfIcon keeps them.
  const Letter letters[] = {{kQ, 1, art::kBlack}, {kN, 11, art::kBlue}, {kL, 21, art::kFuchsia}};
  for (const Letter& letter : letters) {
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (letter.glyph[row][column] != '#') continue;
        const int x = letter.left + column;
        const int y = kBandTop + row;
        icon.colours.Set(x, y, letter.colour);
        // The mask is row-major with width kIconSize, the order IconImage reads it in.
        icon.opaque[y * art::kIconSize + x] = true;
      }
    }
  }
  return icon;
}

QImage IconImage(const IconPicture& icon) {
  QImage image(art::kIconSize, art::kIconSize, QImage::Format_ARGB32);
  for (int y = 0; y < art::kIconSize; ++y) {
    for (int x = 0; x < art::kIconSize; ++x) {
      const bool opaque = icon.opaque[y * art::kIconSize + x];
      // Transparent pixels become 0, zero alpha and zero colour.
      image.setPixel(x, y, opaque ? (0xFF000000u | art::kPaletteRgb[icon.colours.At(x, y)]) : 0u);
    }
  }
  return image;
}

// Takes the pixel at (2x, 2y) and discards the others without averaging.
QImage HalfIcon(const QImage& icon) {
  QImage half(art::kIconSize / 2, art::kIconSize / 2, QImage::Format_ARGB32);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) half.setPixel(x, y, icon.pixel(2 * x, 2 * y));
  }
  return half;
}

// Integer division maps each large pixel back to its source: with factor 2, (5, 3) reads (2, 1).
QImage Enlarged(const QImage& image, int factor) {
  QImage large(image.width() * factor, image.height() * factor, QImage::Format_ARGB32);
  for (int y = 0; y < large.height(); ++y) {
    for (int x = 0; x < large.width(); ++x) {
      large.setPixel(x, y, image.pixel(x / factor, y / factor));
    }
  }
  return large;
}

QImage ScaledIcon(const QImage& icon, int size) {
  // A size of 64 enlarges the full icon 2 times. A size of 48 is no multiple of 32, so the
  // 16-pixel half icon is enlarged 3 times. A size of 16 gives the half icon unchanged.
  if (size % art::kIconSize == 0) return Enlarged(icon, size / art::kIconSize);
  return Enlarged(HalfIcon(icon), size / (art::kIconSize / 2));
}

}  // namespace quenlow::artgen
