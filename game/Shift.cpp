// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Shift.h"

#include <algorithm>

namespace quenlow {

namespace {

// The direction a pass takes tiles from: one step along a column or along a row.
struct Step {
  int DX = 0;
  int DY = 0;
};

// One fill step at a cell of the field, taking a tile from the side `from`: from the next
// cell, or, on a second step, from the one after it. The passes visit only cells of the
// field (ClampPass), so `at` is read as stored.
void FillStep(Board& board, Cell at, Step from, bool secondStep) {
  if (board(at.X, at.Y) != 0) return;
  // At answers empty beyond the ring, so nothing is ever pulled in from a cell that takes no
  // part in this game, whatever an earlier, bigger game left there.
  const Cell next{at.X + from.DX, at.Y + from.DY};
  const Cell afterNext{at.X + 2 * from.DX, at.Y + 2 * from.DY};
  if (board.At(next) != 0) {
    board.Swap(at, next);
  } else if (secondStep && board.At(afterNext) != 0) {
    board.Swap(at, afterNext);
  }
}

// Every pass walks its line towards the side it takes tiles from, so that a gap travels
// that way while the tiles move the other way. A pass visits only cells of the field, also
// on a field too small to have a middle line.
void ClampPass(int& from, int& to, int step, int last) {
  if (step > 0) {
    from = std::max(from, 1);
    to = std::min(to, last);
  } else {
    from = std::min(from, last);
    to = std::max(to, 1);
  }
}

// A pass over every column, visiting rows fromY..toY, stepping towards the source side dy.
void VerticalPass(Board& board, int fromY, int toY, int dy) {
  ClampPass(fromY, toY, dy, board.Rows);
  for (int x = 1; x <= board.Cols; ++x)
    for (int y = fromY; dy > 0 ? y <= toY : y >= toY; y += dy)
      FillStep(board, {x, y}, {0, dy}, true);
}

// A pass over every row, visiting columns fromX..toX, stepping towards the source side dx;
// the column noSecondStepX takes tiles from its neighbour only.
void HorizontalPass(Board& board, int fromX, int toX, int dx, int noSecondStepX) {
  ClampPass(fromX, toX, dx, board.Cols);
  for (int y = 1; y <= board.Rows; ++y)
    for (int x = fromX; dx > 0 ? x <= toX : x >= toX; x += dx)
      FillStep(board, {x, y}, {dx, 0}, x != noSecondStepX);
}

}  // namespace

void ShiftTiles(Board& board, int stage) {
  const int cols = board.Cols;
  const int rows = board.Rows;
  const int mr = rows / 2;
  const int mc = cols / 2;
  constexpr int kAbove = -1, kBelow = 1, kLeft = -1, kRight = 1, kNowhere = -1;

  switch (stage) {
    case 2:
      VerticalPass(board, rows, 1, kAbove);
      break;
    case 3:
      VerticalPass(board, 1, rows, kBelow);
      break;
    case 4:
    case 8:
      VerticalPass(board, mr, 1, kAbove);
      VerticalPass(board, mr, rows, kBelow);
      break;
    case 5:
      HorizontalPass(board, 1, mc - 1, kRight, mc - 1);
      HorizontalPass(board, cols, mc + 1, kLeft, mc + 1);
      break;
    case 6:
      HorizontalPass(board, 1, cols, kRight, kNowhere);
      break;
    case 7:
      HorizontalPass(board, cols, 2, kLeft, kNowhere);
      break;
    case 9:
      HorizontalPass(board, mc, 1, kLeft, 1);
      HorizontalPass(board, mc, cols - 1, kRight, cols - 1);
      break;
    default:  // stage 1 keeps the tiles where they are; other values have no rule
      break;
  }
}

}  // namespace quenlow
