// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/PictureCopy.h"

#include <algorithm>
#include <cstdint>

#include "ui/qt/PaletteRows.h"

namespace quenlow {

void CopyToImage(const BoardPicture& picture, PixelRect area, QImage& target) {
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
  const palette_rows::RowConverter convertRow = palette_rows::FastestConverter();
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint8_t* from =
        picture.Bits() + static_cast<std::size_t>(y) * picture.Width() + area.Left;
    auto* to = reinterpret_cast<QRgb*>(bits + y * stride) + area.Left;
    convertRow(from, to, area.Right - area.Left);
  }
}

}  // namespace quenlow
