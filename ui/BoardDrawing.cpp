#include "ui/BoardDrawing.h"

#include <cstdint>

namespace quenlow {

CellRect CellRectangle(const BoardLayout& layout, int x, int y) {
  const int left = layout.OriginX + (x - 1) * layout.CellW;
  const int top = layout.OriginY + (y - 1) * layout.CellH;
  return {left, top, left + layout.CellW, top + layout.CellH};
}

Point CellCentre(const BoardLayout& layout, Cell cell) {
  // '/' drops the remainder, as the game's formula asks.
  return {layout.OriginX + cell.X * layout.CellW - layout.CellW / 2,
          layout.OriginY + cell.Y * layout.CellH - layout.CellH / 2};
}

std::optional<Cell> PixelToCell(const BoardLayout& layout, const Board& board, Point pixel) {
  // In 64 bits: a press may come from anywhere, up to the ends of the int range.
  const std::int64_t dx = std::int64_t{pixel.X} - layout.OriginX;
  const std::int64_t dy = std::int64_t{pixel.Y} - layout.OriginY;
  // Checked before dividing: the division drops the remainder towards zero, which would put
  // the pixels just left of or above the field into its first column or row.
  if (dx < 0 || dy < 0 || dx >= std::int64_t{board.Cols} * layout.CellW ||
      dy >= std::int64_t{board.Rows} * layout.CellH)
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
  picture_.brushStyle = BrushStyle::Solid;
  picture_.penMode = PenMode::Black;
  picture_.Rectangle(0, 0, BoardPicture::kWidth, BoardPicture::kHeight);

  const BoardLayout layout = Layout();
  const quenlow::Board& board = game_.Board();
  for (int x = 1; x <= board.Cols; ++x) {
    for (int y = 1; y <= board.Rows; ++y) {
      const TileKind kind = board.At({x, y});
      if (kind < 0 || kind >= static_cast<TileKind>(tiles_.size())) continue;  // no picture
      const CellRect cell = CellRectangle(layout, x, y);
      picture_.StretchCopy(tiles_[static_cast<std::size_t>(kind)], cell.Left, cell.Top, cell.Right,
                           cell.Bottom);
    }
  }
}

void BoardDrawing::MarkCell(int x, int y, Mark mark) {
  picture_.penColor = kBlack;
  picture_.penWidth = 1;
  switch (mark) {
    case Mark::Pick:
      picture_.penMode = PenMode::Not;
      picture_.brushStyle = BrushStyle::Solid;
      break;
    case Mark::Hint:
      // A black pen in xor mode leaves the frame as it is; the white hatch inverts under its
      // lines.
      picture_.penMode = PenMode::Xor;
      picture_.brushStyle = BrushStyle::DiagCross;
      break;
  }
  const CellRect cell = CellRectangle(Layout(), x, y);
  picture_.Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom);
}

void BoardDrawing::DrawLink(const CellPair& ends, const Link& link) {
  const BoardLayout layout = Layout();
  picture_.penColor = kYellow;
  picture_.penWidth = 4;
  picture_.penMode = PenMode::Copy;

  const Point p1 = CellCentre(layout, ends.From), p2 = CellCentre(layout, ends.To);
  const Point c1 = CellCentre(layout, link.Corner1);
  const Point c2 = CellCentre(layout, link.Corner2);
  const auto line = [&](Point a, Point b) { picture_.Line(a.X, a.Y, b.X, b.Y); };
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

}  // namespace quenlow
