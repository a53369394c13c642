// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Link.h"

namespace quenlow {
namespace {

constexpr auto kOne = SegmentEnds::OneEmpty;

std::optional<Link> StraightLink(const Board& board, Cell from, Cell to) {
  bool linked = false;
  if (from.X == to.X) {
    linked = true;
    for (int y = std::min(from.Y, to.Y) + 1; y < std::max(from.Y, to.Y) && linked; ++y)
      linked = board.At({from.X, y}) == 0;
  } else if (from.Y == to.Y) {
    linked = true;
    for (int x = std::min(from.X, to.X) + 1; x < std::max(from.X, to.X) && linked; ++x)
      linked = board.At({x, from.Y}) == 0;
  }
  if (!linked) return std::nullopt;
  return Link{LinkShape::Straight, from, to};
}

std::optional<Link> OneCornerLink(const Board& board, Cell from, Cell to) {
  // Leaving From along its row wins over leaving it along its column.
  const Cell onFromsRow{to.X, from.Y};
  if (SegmentClear(board, from, onFromsRow, kOne) && SegmentClear(board, onFromsRow, to, kOne))
    return Link{LinkShape::OneCorner, onFromsRow, {}};
  const Cell onFromsColumn{from.X, to.Y};
  if (SegmentClear(board, onFromsColumn, to, kOne) &&
      SegmentClear(board, from, onFromsColumn, kOne))
    return Link{LinkShape::OneCorner, onFromsColumn, {}};
  return std::nullopt;
}

// The cells either side of a cell along its row (or column) that are empty up to the ring:
// every cell from Low to High but the cell itself is empty.
struct Run {
  int Low = 0;
  int High = 0;
};

Run RowRun(const Board& board, Cell c) {
  Run run{c.X, c.X};
  while (run.Low > 0 && board.At({run.Low - 1, c.Y}) == 0) --run.Low;
  while (run.High < board.Cols + 1 && board.At({run.High + 1, c.Y}) == 0) ++run.High;
  return run;
}

Run ColumnRun(const Board& board, Cell c) {
  Run run{c.Y, c.Y};
  while (run.Low > 0 && board.At({c.X, run.Low - 1}) == 0) --run.Low;
  while (run.High < board.Rows + 1 && board.At({c.X, run.High + 1}) == 0) ++run.High;
  return run;
}

// With both cells holding tiles, the outer segments of a two-corner link are clear exactly
// when its middle line lies within the empty runs beside both cells, so only those lines are
// worth the middle test.
Run Overlap(Run a, Run b) {
  return {std::max(a.Low, b.Low), std::min(a.High, b.High)};
}

// The middle line is tried leftwards from To's column, then rightwards; after that upwards
// from From's row, then downwards.
std::optional<Link> TwoCornerLink(const Board& board, Cell from, Cell to) {
  const auto viaColumn = [&](int n) -> std::optional<Link> {
    const Cell c1{n, from.Y}, c2{n, to.Y};
    if (n != from.X && n != to.X && SegmentClear(board, c1, c2, SegmentEnds::BothEmpty))
      return Link{LinkShape::TwoCorners, c1, c2};
    return std::nullopt;
  };
  const Run columns = Overlap(RowRun(board, from), RowRun(board, to));
  for (int n = std::min(to.X, columns.High); n >= columns.Low; --n)
    if (auto link = viaColumn(n)) return link;
  for (int n = std::max(to.X, columns.Low); n <= columns.High; ++n)
    if (auto link = viaColumn(n)) return link;

  const auto viaRow = [&](int n) -> std::optional<Link> {
    const Cell c1{from.X, n}, c2{to.X, n};
    if (n != from.Y && n != to.Y && SegmentClear(board, c1, c2, SegmentEnds::BothEmpty))
      return Link{LinkShape::TwoCorners, c1, c2};
    return std::nullopt;
  };
  const Run rows = Overlap(ColumnRun(board, from), ColumnRun(board, to));
  for (int n = std::min(from.Y, rows.High); n >= rows.Low; --n)
    if (auto link = viaRow(n)) return link;
  for (int n = std::max(from.Y, rows.Low); n <= rows.High; ++n)
    if (auto link = viaRow(n)) return link;
  return std::nullopt;
}

}  // namespace

std::optional<Link> FindLink(const Board& board, const CellPair& ends) {
  const Cell from = ends.From, to = ends.To;
  if (board.At(from) == 0) return std::nullopt;
  if (board.At(from) != board.At(to)) return std::nullopt;
  if (from == to) return std::nullopt;

  if (auto link = StraightLink(board, from, to)) return link;
  if (auto link = OneCornerLink(board, from, to)) return link;
  return TwoCornerLink(board, from, to);
}

}  // namespace quenlow
