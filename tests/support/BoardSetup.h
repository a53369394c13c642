// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Setting up boards and positions for tests and benchmarks: boards are built directly, and a
// game is taken up at the position a test needs.

#include <string>
#include <vector>

#include "game/Game.h"

namespace quenlow::testing {

// Empties the field and its ring and lays the rows on it: '.' an empty cell, 'a'..'z' the kinds
// 1..26; the first string is row 1, its first character column 1. Cells beyond the ring keep
// what they hold.
inline void LayRows(Board& board, const std::vector<std::string>& rows) {
  for (int x = 0; x <= board.Cols + 1; ++x)
    for (int y = 0; y <= board.Rows + 1; ++y) board.Set({x, y}, 0);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] != '.')
        board.Set({static_cast<int>(c) + 1, static_cast<int>(r) + 1}, rows[r][c] - 'a' + 1);
}

// Puts a tile into every grid cell outside the field and its ring, as a bigger earlier game
// would have left them (and more).
inline void LitterBeyondRing(Board& board, TileKind kind) {
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y)
      if (x > board.Cols + 1 || y > board.Rows + 1) board(x, y) = kind;
}

// Reads the grid directly, so that a tile put into the ring shows even if a rule hid it.
inline bool RingEmpty(const Board& board) {
  const int cols = board.Cols;
  const int rows = board.Rows;
  for (int x = 0; x <= cols + 1; ++x)
    if (board(x, 0) != 0 || board(x, rows + 1) != 0) return false;
  for (int y = 0; y <= rows + 1; ++y)
    if (board(0, y) != 0 || board(cols + 1, y) != 0) return false;
  return true;
}

// The position a game stands at, to take it up again with a change.
inline Position PositionOf(const Game& game) {
  const GameState& s = game.State();
  return {s.Difficulty, s.Stage, s.Score, game.Board()};
}

}  // namespace quenlow::testing
