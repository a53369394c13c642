#include "ui/BoardDrawing.h"

#include <algorithm>

namespace quenlow {

CellRect CellRectangle(const BoardLayout& layout, int x, int y) {
  const int left = layout.OriginX + (x - 1) * layout.CellW;
  const int top = layout.OriginY + (y - 1) * layout.CellH;
  return {left, top, left + layout.CellW, top + layout.CellH};
}

void CellCentre(const BoardLayout& layout, int x, int y, int& px, int& py) {
  // '/' drops the remainder, as the game's formula asks.
  px = layout.OriginX + x * layout.CellW - layout.CellW / 2;
  py = layout.OriginY + y * layout.CellH - layout.CellH / 2;
}

void PixelToCell(const BoardLayout& layout, int& X, int& Y) {
  // The division drops the remainder (towards zero); the callers pass only pixels of the
  // playing field, where that is the same as rounding down.
  X = (X - layout.OriginX) / layout.CellW + 1;
  Y = (Y - layout.OriginY) / layout.CellH + 1;
}

std::string LevelText(int stage) {
  return "第" + std::to_string(stage) + "关：" + StageName(stage);
}

std::string ScoreText(int score) {
  return std::to_string(score);
}

void BoardDrawing::DrawBoard() {
  BlackAroundTheField();
  const quenlow::Board& board = game_.Board();
  for (int x = 1; x <= board.Cols; ++x) {
    for (int y = 1; y <= board.Rows; ++y) DrawTile(x, y, game_.At(x, y));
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

void BoardDrawing::DrawTile(int x, int y, TileKind kind) {
  const CellRect cell = CellRectangle(Layout(), x, y);
  const bool known = kind >= 0 && kind < static_cast<TileKind>(tiles_.size());
  if (!known || !tiles_[static_cast<std::size_t>(kind)].Usable()) {
    picture_.Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom, {PenMode::Black}, {});
    return;
  }
  picture_.StretchCopy(tiles_[static_cast<std::size_t>(kind)], cell.Left, cell.Top, cell.Right,
                       cell.Bottom);
}

void BoardDrawing::MarkCell(int x, int y, Mark mark) {
  // Both are raster operations on what the cell holds. The inversion takes the frame too; a
  // black pen in xor mode leaves the frame as it is, and the white hatch inverts under its
  // lines.
  const bool pick = mark == Mark::Pick;
  const Pen pen{pick ? PenMode::Not : PenMode::Xor, kBlack, 1};
  const Brush brush{pick ? BrushStyle::Solid : BrushStyle::DiagCross, kWhite};
  const CellRect cell = CellRectangle(Layout(), x, y);
  picture_.Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom, pen, brush);
}

void BoardDrawing::DrawLink(int x1, int y1, int x2, int y2, const Link& link) {
  const BoardLayout layout = Layout();
  const Pen pen{PenMode::Copy, kYellow, 4};
  const auto centre = [&](int x, int y) {
    Cell p;
    CellCentre(layout, x, y, p.X, p.Y);
    return p;
  };
  const Cell p1 = centre(x1, y1), p2 = centre(x2, y2);
  const Cell c1 = centre(link.Corner1.X, link.Corner1.Y);
  const Cell c2 = centre(link.Corner2.X, link.Corner2.Y);
  const auto line = [&](Cell a, Cell b) { picture_.Line(a.X, a.Y, b.X, b.Y, pen); };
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
  const CellRect cell = CellRectangle(Layout(), place.X, place.Y);
  picture_.Rectangle(cell.Left + 1, cell.Top + 1, cell.Right, cell.Bottom,
                     {PenMode::Copy, kCursorColour, kCursorWidth}, {BrushStyle::Hollow});
}

void BoardDrawing::MarkAsLooked(int x, int y, CellLook marks) {
  if (marks.Inverted) MarkCell(x, y, Mark::Pick);
  if (marks.Hatched) MarkCell(x, y, Mark::Hint);
}

void BoardDrawing::DrawLook(const BoardLook& look) {
  BlackAroundTheField();
  const quenlow::Board& board = game_.Board();
  for (int x = 1; x <= board.Cols; ++x) {
    for (int y = 1; y <= board.Rows; ++y) {
      DrawTile(x, y, look.TileShown(x, y, game_.At(x, y)));
      MarkAsLooked(x, y, look.At(x, y));
    }
  }
  if (look.Cursor.Shown) DrawCursor(look.Cursor.Place);
  if (const auto& link = look.Link) {
    DrawLink(link->Cells.X1, link->Cells.Y1, link->Cells.X2, link->Cells.Y2, link->Path);
  }
}

void BoardDrawing::DrawCell(int x, int y, const BoardLook& look) {
  DrawTile(x, y, look.TileShown(x, y, game_.At(x, y)));
  MarkAsLooked(x, y, look.At(x, y));
  if (look.Cursor.Shown && look.Cursor.Place == Cell{x, y}) DrawCursor({x, y});
}

}  // namespace quenlow
