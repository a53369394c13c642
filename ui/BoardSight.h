// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive technology is told of the board: the field of the game on show cell by cell,
// the cells the hint marks, the pending pick and the keyboard cursor. It is read from the game and
// the play flow and holds no rule; comparing two readings says what a screen reader must be told
// has changed.

#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Link.h"
#include "ui/Texts.h"

namespace quenlow {

class PlayFlow;

struct BoardSight {
  Difficulty Level = Difficulty::None;  // where the field lies in the picture
  int Cols = 0;                         // the field of the game on show; none before the first game
  int Rows = 0;
  bool Paused = false;          // the letters are hidden, as the picture hides them
  std::vector<TileKind> Kinds;  // row by row from the top-left cell
  std::vector<bool> Hinted;     // in the same order: the cells the hint marks
  std::optional<Cell> Pick;     // the first tile of a pending pick
  Cell Cursor{1, 1};
  bool CursorShown = false;

  bool InField(Cell cell) const {
    return cell.X >= 1 && cell.X <= Cols && cell.Y >= 1 && cell.Y <= Rows;
  }
  TileKind KindAt(Cell cell) const {
    return InField(cell) ? Kinds[(cell.Y - 1) * Cols + (cell.X - 1)] : 0;
  }
  bool HintedAt(Cell cell) const {
    return InField(cell) && Hinted[static_cast<std::size_t>((cell.Y - 1) * Cols + (cell.X - 1))];
  }
  friend bool operator==(const BoardSight&, const BoardSight&) = default;
};

BoardSight SightOf(const Game& game, const PlayFlow& flow);

// How a tile is read, on the board and in what is spoken: its letter, or for an empty cell the
// word for empty.
Piece TileWord(TileKind kind);

// The cell's tile as read (UTF-8) in the language `translate` looks up; nothing while paused
// or outside the field.
std::string CellName(const BoardSight& sight, Cell cell, const Translate& translate);
// The cell's accessible name: its tile as read, and for a cell the hint marks the word for the
// hint after it.
std::string CellNameWithHint(const BoardSight& sight, Cell cell, const Translate& translate);

// What a screen reader must hear of the step from one reading to the next.
struct SightChanges {
  bool Reshaped = false;       // a field of another size: the whole table is read anew
  std::vector<Cell> Renamed;   // cells whose names changed (none when reshaped)
  std::vector<Cell> Selected;  // cells that left or entered the selected state
  std::optional<Cell> Focus;   // the cursor moved here, or came up here
  bool Empty() const { return !Reshaped && Renamed.empty() && Selected.empty() && !Focus; }
};

SightChanges CompareSights(const BoardSight& before, const BoardSight& after);

}  // namespace quenlow
