// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardLook.h"

namespace quenlow {

void BoardLook::Clear(int cols, int rows) {
  cols_ = cols > 0 && rows > 0 ? cols : 0;
  rows_ = cols > 0 && rows > 0 ? rows : 0;
  cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), CellLook{});
  Link.reset();
}

void BoardLook::Toggle(int x, int y, Mark mark) {
  if (!InField(x, y)) return;
  CellLook& cell = cells_[IndexOf(x, y)];
  switch (mark) {
    case Mark::Pick:
      cell.Inverted = !cell.Inverted;
      break;
    case Mark::Hint:
      cell.Hatched = !cell.Hatched;
      break;
  }
}

CellLook BoardLook::At(int x, int y) const {
  return InField(x, y) ? cells_[IndexOf(x, y)] : CellLook{};
}

TileKind BoardLook::TileShown(int x, int y, TileKind onBoard) const {
  if (!Link) return onBoard;
  if (Cell{x, y} == Link->Cells.From) return Link->Kind1;
  if (Cell{x, y} == Link->Cells.To) return Link->Kind2;
  return onBoard;
}

}  // namespace quenlow
