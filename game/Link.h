// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The link finder: can two tiles of one kind be joined by at most three straight segments
// through empty cells (the ring around the field included), and along which path.

#include <algorithm>
#include <optional>

#include "game/Board.h"

namespace quenlow {

// The two cells of a link, named for the way its path runs: it leaves From, turns at the
// link's corners and reaches To. Which cell is which can change the path found (never whether
// one is found): the search for a middle column starts at To's column, the search for a middle
// row at From's row.
struct CellPair {
  Cell From;
  Cell To;
  friend bool operator==(const CellPair&, const CellPair&) = default;
};

enum class LinkShape { Straight = 1, OneCorner = 2, TwoCorners = 3 };

// A straight link names its two end cells as its corners (From, then To); a one-corner link
// has its turn in Corner1 and (0, 0) in Corner2; a two-corner link turns at Corner1, the corner
// in line with From, and then at Corner2.
struct Link {
  LinkShape Shape = LinkShape::Straight;
  Cell Corner1;
  Cell Corner2;
  friend bool operator==(const Link&, const Link&) = default;
};

// A removable pair as the pair scan finds it, with the link that joins it.
struct LinkedPair {
  CellPair Cells;
  quenlow::Link Link;
  friend bool operator==(const LinkedPair&, const LinkedPair&) = default;
};

// How a segment treats its two end cells: a segment that leaves a tile needs one empty end,
// the middle segment of a two-corner link needs both.
enum class SegmentEnds { OneEmpty = 1, BothEmpty = 2 };

// The segment from a to b, two cells of one row or of one column: every cell strictly between
// them is empty, and so are its ends as `ends` asks. When a and b are one cell, that cell is
// both ends. Inline: the link finder runs it in its innermost loops.
inline bool SegmentClear(const Board& board, Cell a, Cell b, SegmentEnds ends) {
  const bool aEmpty = board.At(a) == 0;
  const bool bEmpty = board.At(b) == 0;
  if (ends == SegmentEnds::OneEmpty ? !(aEmpty || bEmpty) : !(aEmpty && bEmpty)) return false;
  if (a.Y == b.Y) {
    for (int x = std::min(a.X, b.X) + 1; x < std::max(a.X, b.X); ++x)
      if (board.At({x, a.Y}) != 0) return false;
  } else {
    for (int y = std::min(a.Y, b.Y) + 1; y < std::max(a.Y, b.Y); ++y)
      if (board.At({a.X, y}) != 0) return false;
  }
  return true;
}

// The link from the tile in From to the cell To: none for an empty From, for cells of
// different kinds and for a cell with itself. A straight link wins over one with a corner,
// which wins over one with two.
std::optional<Link> FindLink(const Board& board, const CellPair& ends);

}  // namespace quenlow
