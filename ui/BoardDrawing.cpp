// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardDrawing.h"

#include <algorithm>
#include <cstdint>

namespace quenlow {

CellRect CellRectangle(const BoardLayout& layout, Cell cell) {
  const int left = layout.OriginX + (cell.X - 1) * layout.CellW;
  const int top = layout.OriginY + (cell.Y - 1) * layout.CellH;
  return {left, top, left + layout.CellW, top + layout.CellH};
}

Point CellCentre(const BoardLayout& layout, Cell cell) {
  // '/' drops the remainder, as the game's formula asks.
  return {layout.OriginX + cell.X * layout.CellW - layout.CellW / 2,
          layout.OriginY + cell.Y * layout.CellH - layout.CellH / 2};
}

std::optional<Cell> PixelToCell(const BoardLayout& layout, int cols, int rows, Point pixel) {
  // In 64 bits: a press may come from anywhere, up to the ends of the int range.
  const std::int64_t dx = std::int64_t{pixel.X} - layout.OriginX;
  const std::int64_t dy = std::int64_t{pixel.Y} - layout.OriginY;
  // Checked before dividing: the division drops the remainder towards zero, which would put
  // the pixels just left of or above the field into its first column or row.
  if (dx < 0 || dy < 0 || dx >= std::int64_t{cols} * layout.CellW ||
      dy >= std::int64_t{rows} * layout.CellH)
    return std::nullopt;
  return Cell{static_cast<int>(dx / layout.CellW) + 1, static_cast<int>(dy / layout.CellH) + 1};
}

Text LevelText(int stage) {
  return Text(texts::kLevel, {std::to_string(stage), StageName(stage)});
}

std::string ScoreText(int score) {
  return std::to_string(score);
}

void BoardDrawing::DrawBoard() {
  BlackAroundTheField();
  const quenlow::Board& board = game_.Board();
  for (int x = 1; x <= board.Cols; ++x) {
    for (int y = 1; y <= board.Rows; ++y) DrawTile({x, y}, board.At({x, y}));
  }
}

void BoardDrawing::BlackAroundTheField() {
  // The picture ends up black everywhere but under the tiles, which cover their cells whole:
  // blackening the field first would only be painted over (at 300 % that is 2.5 MB written for
  // nothing on every redraw). A cell without a picture is blackened on its own.
  const Pen black{PenMode::Black};
  const int w = BoardPicture::kWidth, h = BoardPicture::kHeight;
  const BoardLayout layout = Layout();
  const int cols = std::max(game_.Board().Cols, 0), rows = std::max(game_.Board().Rows, 0);
  const int left = std::clamp(layout.OriginX, 0, w), top = std::clamp(layout.OriginY, 0, h);
  const int right = std::clamp(layout.OriginX + cols * layout.CellW, left, w);
  const int bottom = std::clamp(layout.OriginY + rows * layout.CellH, top, h);
  if (right == left || bottom == top) {
    picture_.Rectangle(0, 0, w, h, black, {});
    return;
  }
  picture_.Rectangle(0, 0, w, top, black, {});
  picture_.Rectangle(0, bottom, w, h, black, {});
  picture_.Rectangle(0, top, left, bottom, black, {});
  picture_.Rectangle(right, top, w, bottom, black, {});
}

void BoardDrawing::DrawTile(Cell cell, TileKind kind) {
  const CellRect r = CellRectangle(Layout(), cell);
  const TilePictures& tiles = tiles_.At(picture_.Scale());
  const bool known = kind >= 0 && kind < static_cast<TileKind>(tiles.size());
  if (!known || !tiles[static_cast<std::size_t>(kind)].Usable()) {
    picture_.Rectangle(r.Left, r.Top, r.Right, r.Bottom, {PenMode::Black}, {});
    return;
  }
  picture_.StretchCopy(tiles[static_cast<std::size_t>(kind)], r.Left, r.Top, r.Right, r.Bottom);
}

void BoardDrawing::MarkCell(Cell cell, Mark mark) {
  // Both are raster operations on what the cell holds. The inversion takes the frame too; a
  // black pen in xor mode leaves the frame as it is, and the white hatch inverts under its
  // lines.
  const bool pick = mark == Mark::Pick;
  const Pen pen{pick ? PenMode::Not : PenMode::Xor, kBlack, 1};
  const Brush brush{pick ? BrushStyle::Solid : BrushStyle::DiagCross, kWhite};
  const CellRect r = CellRectangle(Layout(), cell);
  picture_.Rectangle(r.Left, r.Top, r.Right, r.Bottom, pen, brush);
}

void BoardDrawing::DrawLink(const CellPair& ends, const Link& link) {
  const BoardLayout layout = Layout();
  const Pen pen{PenMode::Copy, kYellow, 4};
  const Point p1 = CellCentre(layout, ends.From), p2 = CellCentre(layout, ends.To);
  const Point c1 = CellCentre(layout, link.Corner1);
  const Point c2 = CellCentre(layout, link.Corner2);
  const auto line = [&](Point a, Point b) { picture_.Line(a.X, a.Y, b.X, b.Y, pen); };
  switch (link.Shape) {
    case LinkShape::Straight:
      line(c1, c2);
      break;
    case LinkShape::OneCorner:
      line(p1, c1);
      line(c1, p2);
      break;
    case LinkShape::TwoCorners:
      line(p1, c1);
      line(c1, c2);
      line(c2, p2);
      break;
  }
}

void BoardDrawing::DrawCursor(Cell place) {
  // A pen of width 2 covers one pixel before a rectangle's edge and none after it, so the
  // rectangle starts one pixel in at the top left and ends at the cell's own bottom right.
  static_assert(kCursorWidth == 2);
  const CellRect r = CellRectangle(Layout(), place);
  picture_.Rectangle(r.Left + 1, r.Top + 1, r.Right, r.Bottom,
                     {PenMode::Copy, kCursorColour, kCursorWidth}, {BrushStyle::Hollow});
}

void BoardDrawing::MarkAsLooked(Cell cell, CellLook marks) {
  if (marks.Inverted) MarkCell(cell, Mark::Pick);
  if (marks.Hatched) MarkCell(cell, Mark::Hint);
}

void BoardDrawing::DrawLook(const BoardLook& look) {
  BlackAroundTheField();
  const quenlow::Board& board = game_.Board();
  for (int x = 1; x <= board.Cols; ++x) {
    for (int y = 1; y <= board.Rows; ++y) {
      const Cell cell{x, y};
      DrawTile(cell, look.TileShown(cell, board.At(cell)));
      MarkAsLooked(cell, look.At(cell));
    }
  }
  if (look.Cursor.Shown) DrawCursor(look.Cursor.Place);
  if (const auto& link = look.Link) {
    DrawLink(link->Cells, link->Path);
  }
}

void BoardDrawing::DrawCell(Cell cell, const BoardLook& look) {
  DrawTile(cell, look.TileShown(cell, game_.Board().At(cell)));
  MarkAsLooked(cell, look.At(cell));
  if (look.Cursor.Shown && look.Cursor.Place == cell) DrawCursor(cell);
}

}  // namespace quenlow
