// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the board shows over the tiles, as a value: the marks toggled on each cell since the
// board was last drawn, the link on show with the letters it joins, and the keyboard cursor.
// The play flow keeps it; the picture drawn from the board and this value is the picture as
// it stands, so the board can be drawn again at any moment (at another screen scale, say).

#include <optional>
#include <vector>

#include "game/GameState.h"
#include "game/Link.h"

namespace quenlow {

enum class Mark {
  Pick,  // inverts the cell: the player's first cell, and both cells of the player's pair
  Hint,  // a cross-hatch over the cell: the hint and the automatic removal
};

// The keyboard cursor: the cell it stands on, within the field of the game on show, and
// whether it shows. It starts hidden on the top-left cell, so a mouse player never sees it.
struct KeyboardCursor {
  Cell Place{1, 1};
  bool Shown = false;
  friend bool operator==(const KeyboardCursor&, const KeyboardCursor&) = default;
};

// The marks lie on the cell as toggles: a mark drawn twice is gone, as on the picture.
struct CellLook {
  bool Inverted = false;
  bool Hatched = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// A pair on its way out: its cells are empty on the board already while the path shows, so
// the letters they held are kept here.
struct LinkOnShow {
  CellPair Cells;
  quenlow::Link Path;
  TileKind Kind1 = 0;
  TileKind Kind2 = 0;
  friend bool operator==(const LinkOnShow&, const LinkOnShow&) = default;
};

class BoardLook {
 public:
  // What a full redraw of a field of this size leaves: no mark, no link. The cursor stays.
  void Clear(int cols, int rows);
  // Turns the mark over on a cell of the field; a cell outside it is never marked.
  void Toggle(Cell cell, Mark mark);
  // Unmarked outside the field.
  CellLook At(Cell cell) const;
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  // The letter a cell shows: the board's, or for the two cells of a link on show the one
  // they held.
  TileKind TileShown(Cell cell, TileKind onBoard) const;

  std::optional<LinkOnShow> Link;
  KeyboardCursor Cursor;

  friend bool operator==(const BoardLook&, const BoardLook&) = default;

 private:
  bool InField(Cell c) const { return c.X >= 1 && c.X <= cols_ && c.Y >= 1 && c.Y <= rows_; }
  std::size_t IndexOf(Cell c) const {
    return static_cast<std::size_t>((c.Y - 1) * cols_ + (c.X - 1));
  }

  int cols_ = 0;
  int rows_ = 0;
  std::vector<CellLook> cells_;
};

}  // namespace quenlow
