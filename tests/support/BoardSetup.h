// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Setting up boards and positions for tests and benchmarks: boards are built directly, and a
// game is taken up at the position a test needs.

#include <algorithm>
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

// The tiles on the field.
inline int CountTiles(const Board& board) {
  int count = 0;
  for (int x = 1; x <= board.Cols; ++x)
    for (int y = 1; y <= board.Rows; ++y) count += board.At({x, y}) != 0;
  return count;
}

// A point of play to take a game up from: its difficulty, stage and score, and the board as it
// stands.
struct Position {
  quenlow::Difficulty Difficulty = quenlow::Difficulty::None;
  int Stage = 1;
  int Score = 0;
  quenlow::Board Board;
};

// Takes a game up at a position, as no run of moves can reach one in a step. The tiles still
// to take are those on its field; a field the grid cannot hold with its ring is cut down, as
// every rule relies on the ring.
class GameSetup {
 public:
  static Game At(RandomSource& random, const Position& position) {
    Game game(random);
    Board& board = game.board_;
    board = position.Board;
    board.Cols = std::clamp(board.Cols, 0, kMaxFieldCols);
    board.Rows = std::clamp(board.Rows, 0, kMaxFieldRows);
    game.state_.Difficulty = position.Difficulty;
    game.state_.Stage = position.Stage;
    game.state_.Score = position.Score;
    game.state_.Remaining = CountTiles(board);
    return game;
  }
};

// The position a game stands at, to take it up again with a change.
inline Position PositionOf(const Game& game) {
  const GameState& s = game.State();
  return {s.Difficulty, s.Stage, s.Score, game.Board()};
}

}  // namespace quenlow::testing
