// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/PictureImage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "art/ArtLoader.h"

namespace quenlow {

namespace {

// Two pixels at a time: the 256 pairs of palette indices, each as two 32-bit colours. The table
// (2 KB) stays in the first-level cache, and the full picture at scale 3 (3.2 million pixels)
// takes half the look-ups it would one pixel at a time.
struct PairTable {
  std::array<std::uint64_t, 256> colours{};
  PairTable() {
    const QList<QRgb>& palette = art::Palette();
    for (std::size_t first = 0; first < 16; ++first) {
      for (std::size_t second = 0; second < 16; ++second) {
        const std::uint64_t a = palette[static_cast<qsizetype>(first)];
        const std::uint64_t b = palette[static_cast<qsizetype>(second)];
        // In memory order: the first pixel at the lower address.
        colours[first | second << 4] =
            std::endian::native == std::endian::little ? a | b << 32 : a << 32 | b;
      }
    }
  }
};

void ConvertRow(const std::uint8_t* from, QRgb* to, int count) {
  static const PairTable table;
  int x = 0;
  for (; x + 1 < count; x += 2) {
    const std::uint64_t two = table.colours[(from[x] & 0x0F) | (from[x + 1] & 0x0F) << 4];
    std::memcpy(to + x, &two, sizeof two);
  }
  if (x < count) to[x] = art::Palette()[from[x] & 0x0F];
}

}  // namespace

void ConvertRect(const BoardPicture& picture, PixelRect area, QImage& target) {
  Q_ASSERT(target.format() == QImage::Format_RGB32 && target.width() == picture.Width() &&
           target.height() == picture.Height());
  area.Left = std::max(area.Left, 0);
  area.Top = std::max(area.Top, 0);
  area.Right = std::min(area.Right, picture.Width());
  area.Bottom = std::min(area.Bottom, picture.Height());
  if (area.Empty()) return;
  // bits() once: it detaches a shared image, and scanLine() would ask again for every row.
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint8_t* from =
        picture.Bits() + static_cast<std::size_t>(y) * picture.Width() + area.Left;
    auto* to = reinterpret_cast<QRgb*>(bits + y * stride) + area.Left;
    ConvertRow(from, to, area.Right - area.Left);
  }
}

}  // namespace quenlow
