// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board: a grid of tile kinds with the playing field in it and an empty ring around the
// field, and the cells that name its places. Every rule reads the board through At.

#include <algorithm>
#include <array>
#include <cstdint>

namespace quenlow {

// 0 is an empty cell; 1..26 are the letters a..z.
using TileKind = std::int32_t;

// A place on the board: X the column, Y the row. Column 0 and row 0 are the ring.
struct Cell {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr int kGridCols = 41;
constexpr int kGridRows = 31;
// The largest field the grid holds with its ring of empty cells around it.
constexpr int kMaxFieldCols = kGridCols - 2;
constexpr int kMaxFieldRows = kGridRows - 2;

// 41 x 31 cells, stored column by column. The playing field is 1..Cols x 1..Rows; the ring
// around it stays empty. Cells beyond the ring take no part in the game: a bigger earlier game
// may have left tiles there, and At hides them.
struct Board {
  std::array<TileKind, kGridCols * kGridRows> Cells{};
  int Cols = 0;
  int Rows = 0;

  // An empty grid with a field of cols x rows, cut down to what the grid holds with its ring.
  static Board EmptyField(int cols, int rows) {
    Board board;
    board.Cols = std::clamp(cols, 0, kMaxFieldCols);
    board.Rows = std::clamp(rows, 0, kMaxFieldRows);
    return board;
  }

  static constexpr bool InGrid(Cell c) {
    return c.X >= 0 && c.X < kGridCols && c.Y >= 0 && c.Y < kGridRows;
  }
  bool InField(Cell c) const { return c.X >= 1 && c.X <= Cols && c.Y >= 1 && c.Y <= Rows; }

  // The one way rules read a cell: empty for every cell beyond the ring of the field and for
  // every cell outside the grid, whatever the grid holds there. Inline, as every rule reads
  // cells through it in its innermost loops.
  TileKind At(Cell c) const {
    if (c.X < 0 || c.Y < 0 || c.X > Cols + 1 || c.Y > Rows + 1) return 0;
    if (!InGrid(c)) return 0;  // never, as EmptyField keeps the ring in the grid
    return (*this)(c.X, c.Y);
  }
  // Puts a kind into a cell of the grid; a cell outside the grid is left alone.
  void Set(Cell c, TileKind kind) {
    if (InGrid(c)) (*this)(c.X, c.Y) = kind;
  }
  void Swap(Cell a, Cell b) { std::swap((*this)(a.X, a.Y), (*this)(b.X, b.Y)); }

  // The grid as stored, ring and beyond included: for whoever must see what At hides.
  TileKind& operator()(int x, int y) { return Cells[x * kGridRows + y]; }
  const TileKind& operator()(int x, int y) const { return Cells[x * kGridRows + y]; }
};

}  // namespace quenlow
