// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardLook.h"

namespace quenlow {

// A non-positive dimension empties the whole field, so after Clear(5, 0) both sizes are zero and
// InField rejects every cell.
void BoardLook::Clear(int cols, int rows) {
  cols_ = cols > 0 && rows > 0 ? cols : 0;
  rows_ = cols > 0 && rows > 0 ? rows : 0;
  cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), CellLook{});
  Link.reset();
}

void BoardLook::Toggle(Cell cell, Mark mark) {
  if (!InField(cell)) return;
  // Row by row from the top: on a field four columns wide, cell (2, 3) sits at (3 - 1) * 4 + (2 -
  // 1) = 9.
  CellLook& look = cells_[IndexOf(cell)];
  switch (mark) {
    case Mark::Pick:
      look.Inverted = !look.Inverted;
      break;
    case Mark::Hint:
      look.Hatched = !look.Hatched;
      break;
  }
}

CellLook BoardLook::At(Cell cell) const {
  return InField(cell) ? cells_[IndexOf(cell)] : CellLook{};
}

TileKind BoardLook::TileShown(Cell cell, TileKind onBoard) const {
  if (!Link) return onBoard;
  // From is tested first, so a link whose two ends were one cell shows Kind1 there.
  if (cell == Link->Cells.From) return Link->Kind1;
  if (cell == Link->Cells.To) return Link->Kind2;
  return onBoard;
}

}  // namespace quenlow
