// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quenlow {
namespace {

// Coordinates are widened before any arithmetic: a cell far off the board or a garbage
// geometry must clip, never overflow.
using Wide = std::int64_t;

struct Box {
  Wide Left, Top, Right, Bottom;  // inclusive
  bool Empty() const { return Right < Left || Bottom < Top; }
};

// A clipped coordinate: always within the picture.
int Int(Wide v) {
  return static_cast<int>(v);
}

Box ClipToPicture(Box box) {
  box.Left = std::max<Wide>(box.Left, 0);
  box.Top = std::max<Wide>(box.Top, 0);
  box.Right = std::min<Wide>(box.Right, BoardPicture::kWidth - 1);
  box.Bottom = std::min<Wide>(box.Bottom, BoardPicture::kHeight - 1);
  return box;
}

// The game draws with widths 1 and 4; anything out of reason is kept within bounds so that a
// stray setting cannot make a single line take forever.
constexpr int kMaxPenWidth = 64;

struct PenSpan {
  Wide Before, After;  // pixels covered before and after the centre line
};

PenSpan SpanOf(int penWidth) {
  const Wide w = std::clamp(penWidth, 1, kMaxPenWidth);
  return {w / 2, w - w / 2 - 1};
}

// One raster mode over the pixels from..to (inclusive) of a row, the mode chosen once for the
// run rather than once a pixel: a full redraw touches every pixel of the picture.
void PaintRun(std::uint8_t* row, Wide from, Wide to, PenMode mode, std::uint8_t colour) {
  std::uint8_t* const begin = row + from;
  std::uint8_t* const end = row + to + 1;
  switch (mode) {
    case PenMode::Black:
      std::fill(begin, end, kBlack);
      return;
    case PenMode::Copy:
      std::fill(begin, end, static_cast<std::uint8_t>(colour & 0x0F));
      return;
    case PenMode::Not:
      for (std::uint8_t* p = begin; p != end; ++p) *p = ApplyMode(PenMode::Not, *p, colour);
      return;
    case PenMode::Xor:
      for (std::uint8_t* p = begin; p != end; ++p) *p = ApplyMode(PenMode::Xor, *p, colour);
      return;
  }
}

}  // namespace

BoardPicture::BoardPicture(int scale)
    : scale_(std::clamp(scale, 1, kMaxScale)),
      width_(kWidth * scale_),
      height_(kHeight * scale_),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kBlack) {}

int BoardPicture::ScaleForRatio(double ratio) {
  return std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, kMaxScale);
}

PixelRect BoardPicture::TakeDirty() {
  return std::exchange(dirty_, PixelRect{});
}

void BoardPicture::Changed(int left, int top, int right, int bottom) {
  ++version_;
  if (dirty_.Empty()) {
    dirty_ = {left, top, right + 1, bottom + 1};
    return;
  }
  dirty_ = {std::min(dirty_.Left, left), std::min(dirty_.Top, top),
            std::max(dirty_.Right, right + 1), std::max(dirty_.Bottom, bottom + 1)};
}

void BoardPicture::Rectangle(int left, int top, int right, int bottom, const Pen& pen,
                             const Brush& brush) {
  if (right <= left || bottom <= top) return;
  const PenSpan span = SpanOf(pen.Width);
  const Wide l = left, t = top, r = Wide{right} - 1, b = Wide{bottom} - 1;
  const Box box = ClipToPicture({l - span.Before, t - span.Before, r + span.After, b + span.After});
  if (box.Empty()) return;

  const auto inBand = [&](Wide v, Wide edge) {
    return v >= edge - span.Before && v <= edge + span.After;
  };
  // The settings are copied once: writes to the pixels could alias them as far as the compiler
  // knows, and would make every pixel reload them.
  const PenMode mode = pen.Mode;
  const std::uint8_t penInk = pen.Colour, brushInk = brush.Colour;
  const BrushStyle style = brush.Style;
  const Wide s = scale_;
  // Within one row: the frame's left band, the inside, the frame's right band. Bands that
  // meet or overlap make one band, so that no pixel is drawn twice. The bands are worked out in
  // the game's coordinates and painted on every pixel of the picture they cover.
  const bool bandsMeet = l + span.After + 1 >= r - span.Before;
  const auto clipped = [&](Wide from, Wide to, auto&& paint) {
    from = std::max(from, box.Left);
    to = std::min(to, box.Right);
    if (from <= to) paint(from * s, (to + 1) * s - 1);
  };
  for (Wide y = box.Top * s; y <= (box.Bottom + 1) * s - 1; ++y) {
    const Wide gameY = y / s;
    std::uint8_t* const row = pixels_.data() + Index(0, static_cast<int>(y));
    const auto frame = [&](Wide from, Wide to) { PaintRun(row, from, to, mode, penInk); };
    if (inBand(gameY, t) || inBand(gameY, b) || bandsMeet) {
      clipped(box.Left, box.Right, frame);
      continue;
    }
    clipped(l - span.Before, l + span.After, frame);
    clipped(l + span.After + 1, r - span.Before - 1, [&](Wide from, Wide to) {
      if (style == BrushStyle::Solid) {
        PaintRun(row, from, to, mode, brushInk);
        return;
      }
      if (style == BrushStyle::Hollow) return;
      // The hatch is transparent between its lines.
      for (Wide x = from; x <= to; ++x)
        if (OnDiagCross(static_cast<int>(x), static_cast<int>(y), scale_))
          row[x] = ApplyMode(mode, row[x], brushInk);
    });
    clipped(r - span.Before, r + span.After, frame);
  }
  ChangedInGame(Int(box.Left), Int(box.Top), Int(box.Right), Int(box.Bottom));
}

void BoardPicture::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
  // Every line of the game is a run of a link's path, along a row or a column of cells.
  if (x1 != x2 && y1 != y2) return;
  const PenSpan span = SpanOf(pen.Width);
  const Box box =
      ClipToPicture({Wide{std::min(x1, x2)} - span.Before, Wide{std::min(y1, y2)} - span.Before,
                     Wide{std::max(x1, x2)} + span.After, Wide{std::max(y1, y2)} + span.After});
  if (box.Empty()) return;
  const PenMode mode = pen.Mode;
  const std::uint8_t colour = pen.Colour;
  const Wide s = scale_;
  for (Wide y = box.Top * s; y <= (box.Bottom + 1) * s - 1; ++y)
    PaintRun(pixels_.data() + Index(0, static_cast<int>(y)), box.Left * s, (box.Right + 1) * s - 1,
             mode, colour);
  ChangedInGame(Int(box.Left), Int(box.Top), Int(box.Right), Int(box.Bottom));
}

void BoardPicture::StretchCopy(const IndexedImage& picture, int left, int top, int right,
                               int bottom) {
  if (!picture.Usable() || right <= left || bottom <= top) return;
  const Box box = ClipToPicture({left, top, Wide{right} - 1, Wide{bottom} - 1});
  if (box.Empty()) return;
  // In pixels of the picture from here on.
  const Wide s = scale_;
  const Wide dstLeft = Wide{left} * s, dstTop = Wide{top} * s;
  const Wide dstW = (Wide{right} - left) * s, dstH = (Wide{bottom} - top) * s;
  if (dstW == picture.Width && dstH == picture.Height) {
    // A tile drawn at the picture's scale: row for row, which the compiler does in wide steps.
    const Wide from = box.Left * s, to = (box.Right + 1) * s;
    for (Wide y = box.Top * s; y <= (box.Bottom + 1) * s - 1; ++y) {
      const std::uint8_t* const source =
          picture.Pixels.data() + (y - dstTop) * picture.Width + (from - dstLeft);
      std::uint8_t* const row = pixels_.data() + Index(static_cast<int>(from), static_cast<int>(y));
      for (Wide x = 0; x < to - from; ++x) row[x] = static_cast<std::uint8_t>(source[x] & 0x0F);
    }
    ChangedInGame(Int(box.Left), Int(box.Top), Int(box.Right), Int(box.Bottom));
    return;
  }
  // The source column of every picture column, worked out once rather than once a row.
  std::array<int, kWidth * kMaxScale> sourceX;
  for (Wide x = box.Left * s; x <= (box.Right + 1) * s - 1; ++x)
    sourceX[static_cast<std::size_t>(x)] = static_cast<int>((x - dstLeft) * picture.Width / dstW);
  for (Wide y = box.Top * s; y <= (box.Bottom + 1) * s - 1; ++y) {
    const Wide sy = (y - dstTop) * picture.Height / dstH;
    const std::uint8_t* const from = picture.Pixels.data() + sy * picture.Width;
    std::uint8_t* const row = pixels_.data() + Index(0, static_cast<int>(y));
    for (Wide x = box.Left * s; x <= (box.Right + 1) * s - 1; ++x)
      row[x] = static_cast<std::uint8_t>(from[sourceX[static_cast<std::size_t>(x)]] & 0x0F);
  }
  ChangedInGame(Int(box.Left), Int(box.Top), Int(box.Right), Int(box.Bottom));
}

void BoardPicture::ChangedInGame(int left, int top, int right, int bottom) {
  const int s = scale_;
  Changed(left * s, top * s, (right + 1) * s - 1, (bottom + 1) * s - 1);
}

}  // namespace quenlow
