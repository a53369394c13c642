// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A slanted line on the board picture, for tests that want a change no cell or link makes:
// the game's own lines run along rows and columns only. It is drawn through the picture's
// rectangles, one run of a row at a time, so it records its changes as they do.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ui/BoardPicture.h"

namespace quenlow::testing {

// From (x1, y1) to (x2, y2), both ends drawn, in the game's coordinates: the square pen of the
// pen's width stamped at every step along the longer axis. A pixel under several stamps is
// drawn once, which matters in the xor and not modes.
inline void DrawSlantedLine(BoardPicture& picture, int x1, int y1, int x2, int y2, const Pen& pen) {
  using Wide = std::int64_t;
  const Wide width = std::clamp(pen.Width, 1, 64);
  const Wide before = width / 2, after = width - width / 2 - 1;
  const Wide left = std::max<Wide>(std::min(x1, x2) - before, 0);
  const Wide top = std::max<Wide>(std::min(y1, y2) - before, 0);
  const Wide right = std::min<Wide>(Wide{std::max(x1, x2)} + after, BoardPicture::kWidth - 1);
  const Wide bottom = std::min<Wide>(Wide{std::max(y1, y2)} + after, BoardPicture::kHeight - 1);
  if (right < left || bottom < top) return;

  const Wide boxW = right - left + 1;
  std::vector<bool> mask(static_cast<std::size_t>(boxW * (bottom - top + 1)), false);
  const auto stamp = [&](Wide cx, Wide cy) {
    for (Wide y = std::max(cy - before, top); y <= std::min(cy + after, bottom); ++y)
      for (Wide x = std::max(cx - before, left); x <= std::min(cx + after, right); ++x)
        mask[static_cast<std::size_t>((y - top) * boxW + (x - left))] = true;
  };
  const Wide dx = Wide{x2} - x1, dy = Wide{y2} - y1;
  // Only the steps whose stamp can reach the picture are walked.
  if (std::llabs(dx) >= std::llabs(dy)) {
    const Wide from = std::max<Wide>(std::min(x1, x2), left - after);
    const Wide to = std::min<Wide>(std::max(x1, x2), right + before);
    for (Wide x = from; x <= to; ++x)
      stamp(x, y1 + (dx == 0 ? 0
                             : std::llround(static_cast<double>(x - x1) * static_cast<double>(dy) /
                                            static_cast<double>(dx))));
  } else {
    const Wide from = std::max<Wide>(std::min(y1, y2), top - after);
    const Wide to = std::min<Wide>(std::max(y1, y2), bottom + before);
    for (Wide y = from; y <= to; ++y)
      stamp(x1 + std::llround(static_cast<double>(y - y1) * static_cast<double>(dx) /
                              static_cast<double>(dy)),
            y);
  }

  // Each run of the mask in a row is a rectangle one pixel high, all frame at width 1.
  const Pen thin{pen.Mode, pen.Colour, 1};
  for (Wide y = top; y <= bottom; ++y) {
    for (Wide x = left; x <= right;) {
      const auto at = [&](Wide column) {
        return mask[static_cast<std::size_t>((y - top) * boxW + (column - left))];
      };
      if (!at(x)) {
        ++x;
        continue;
      }
      Wide end = x;
      while (end + 1 <= right && at(end + 1)) ++end;
      picture.Rectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(end + 1),
                        static_cast<int>(y + 1), thin, {BrushStyle::Hollow});
      x = end + 1;
    }
  }
}

}  // namespace quenlow::testing
