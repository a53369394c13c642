// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/LiteralSearch.h"

#include <algorithm>

namespace quenlow::testing {
namespace {

// The segment tests as the rules word them: a row's columns, or a column's rows, then the line.
bool RowClear(const Board& board, int xa, int xb, int y, SegmentEnds ends) {
  return SegmentClear(board, {xa, y}, {xb, y}, ends);
}
bool ColumnClear(const Board& board, int ya, int yb, int x, SegmentEnds ends) {
  return SegmentClear(board, {x, ya}, {x, yb}, ends);
}

}  // namespace

std::optional<Link> LiteralFindLink(const Board& board, const CellPair& ends) {
  constexpr auto kOne = SegmentEnds::OneEmpty;
  constexpr auto kBoth = SegmentEnds::BothEmpty;
  const int x1 = ends.From.X, y1 = ends.From.Y, x2 = ends.To.X, y2 = ends.To.Y;
  const auto at = [&](int x, int y) { return board.At({x, y}); };
  // Cells of different kinds never link, so this one check also keeps a filled cell from linking
  // to an empty one.
  if (at(x1, y1) != at(x2, y2)) return std::nullopt;
  if (x1 == x2 && y1 == y2) return std::nullopt;

  bool straight = false;
  // Only the cells strictly between the two ends must be empty: for (2,3) and (2,4) the loop runs
  // no times, so neighbours link straight, and ends sharing neither row nor column skip this
  // block.
  if (x1 == x2) {
    straight = true;
    for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y)
      straight = straight && at(x1, y) == 0;
  } else if (y1 == y2) {
    straight = true;
    for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x)
      straight = straight && at(x, y1) == 0;
  }
  if (straight) return Link{LinkShape::Straight, {x1, y1}, {x2, y2}};

  // The corner on From's row, (x2, y1), is tried before the one on From's column, (x1, y2).
  if (RowClear(board, x1, x2, y1, kOne) && ColumnClear(board, y1, y2, x2, kOne))
    return Link{LinkShape::OneCorner, {x2, y1}, {}};
  if (RowClear(board, x1, x2, y2, kOne) && ColumnClear(board, y1, y2, x1, kOne))
    return Link{LinkShape::OneCorner, {x1, y2}, {}};

  // Corners (n, y1) and (n, y2); only the leg between the two corners asks BothEmpty.
  const auto viaColumn = [&](int n) {
    return RowClear(board, n, x1, y1, kOne) && ColumnClear(board, y1, y2, n, kBoth) &&
           RowClear(board, n, x2, y2, kOne);
  };
  // Leftward before rightward, so with x2 = 5 and columns 3 and 6 both clear, column 3 wins.
  // Columns 0 and Cols + 1 lie outside the field, so routes round the edge count.
  for (int n = x2; n >= 0; --n)
    if (viaColumn(n)) return Link{LinkShape::TwoCorners, {n, y1}, {n, y2}};
  for (int n = x2; n <= board.Cols + 1; ++n)
    if (viaColumn(n)) return Link{LinkShape::TwoCorners, {n, y1}, {n, y2}};

  const auto viaRow = [&](int n) {
    return ColumnClear(board, y1, n, x1, kOne) && RowClear(board, x1, x2, n, kBoth) &&
           ColumnClear(board, n, y2, x2, kOne);
  };
  for (int n = y1; n >= 0; --n)
    if (viaRow(n)) return Link{LinkShape::TwoCorners, {x1, n}, {x2, n}};
  for (int n = y1; n <= board.Rows + 1; ++n)
    if (viaRow(n)) return Link{LinkShape::TwoCorners, {x1, n}, {x2, n}};

  return std::nullopt;
}

// Returns the first linking pair in this order, not the best one.
std::optional<LinkedPair> LiteralScan(const Board& board) {
  const int cols = board.Cols, rows = board.Rows;
  for (int x1 = 1; x1 <= cols; ++x1)
    for (int y1 = 1; y1 <= rows; ++y1) {
      // An empty From is skipped here, and then only a To of the same kind can link.
      if (board.At({x1, y1}) == 0) continue;
      for (int x2 = 1; x2 <= cols; ++x2)
        for (int y2 = 1; y2 <= rows; ++y2) {
          if (x2 == x1 && y2 == y1) continue;
          const CellPair pair{{x1, y1}, {x2, y2}};
          if (auto link = LiteralFindLink(board, pair)) return LinkedPair{pair, *link};
        }
    }
  return std::nullopt;
}

}  // namespace quenlow::testing
