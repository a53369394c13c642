// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PairScan.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace quenlow {

std::optional<LinkedPair> FindFirstPair(const Board& board) {
  const int cols = board.Cols;
  const int rows = board.Rows;

  // Any cell of another kind, empty ones included, has no link at once, so each first cell
  // need only be tried against the tiles of its own kind. Only those after it, too: a
  // partner earlier in the order would have linked as the first cell of its own turn.
  //
  // The tiles of a kind are gathered while the first tile of the kind is tried against them,
  // not up front: most boards in play link early, and the scan then has read no more of the
  // board than the plain double loop would have.
  struct KindTiles {
    int Begin = -1;  // into `later`: the kind's tiles after its first one, in scan order
    int End = -1;
    int Next = -1;  // the first of them that is still ahead of the scan
  };
  std::array<KindTiles, 27> letters;                       // 1..26, the kinds a deal hands out
  std::unordered_map<TileKind, KindTiles> otherKinds;      // whatever else a board may hold
  std::array<std::uint16_t, kGridCols * kGridRows> later;  // grid indices; each tile once
  int used = 0;

  const auto& cells = board.Cells;
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= rows; ++y) {
      const TileKind kind = cells[x * kGridRows + y];
      if (kind == 0) continue;
      const Cell from{x, y};
      KindTiles& tiles = kind >= 1 && kind <= 26 ? letters[kind] : otherKinds[kind];
      if (tiles.Begin < 0) {
        // The first of its kind: gather the rest of the kind as it is tried. Nothing else is
        // gathered meanwhile, so the kind's tiles stay together in `later`.
        tiles.Begin = tiles.Next = used;
        for (int x2 = x, y2 = y + 1; x2 <= cols; ++x2, y2 = 1)
          for (; y2 <= rows; ++y2) {
            const int at = x2 * kGridRows + y2;
            if (cells[at] != kind) continue;
            later[used++] = static_cast<std::uint16_t>(at);
            const CellPair pair{from, {x2, y2}};
            if (auto link = FindLink(board, pair)) return LinkedPair{pair, *link};
          }
        tiles.End = used;
        continue;
      }
      ++tiles.Next;  // this very tile, which the kind's earlier tiles had ahead of them
      for (int i = tiles.Next; i < tiles.End; ++i) {
        const CellPair pair{from, {later[i] / kGridRows, later[i] % kGridRows}};
        if (auto link = FindLink(board, pair)) return LinkedPair{pair, *link};
      }
    }
  return std::nullopt;
}

}  // namespace quenlow
