// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The link finder: its segment tests, the paths it prefers, and an independent search.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "game/Game.h"
#include "tests/game/TestSupport.h"
#include "tests/support/LiteralSearch.h"

namespace quenlow {
namespace {

using testing::LiteralFindLink;

// ---------------------------------------------------------------------------------------
// Segment tests

TEST(SegmentClear, TestsTheCellsBetweenAndTheEndsByMode) {
  // Tiles at line positions 3, 4 and 8 of one row (and, transposed, of one column).
  struct Case {
    // Positions along the tested line, where 0 and 13 are the ring on either side of the 12-cell
    // field; mode 1 selects SegmentEnds::OneEmpty and any other value BothEmpty.
    int a, b, mode;
    bool expected;
    const char* what;
  };
  // Tiles stand at 3, 4 and 8. With OneEmpty, {4, 7} holds because the tile end 4 has only the
  // empty cells 5 and 6 before the empty end 7. With BothEmpty, {4, 5} fails because end 4 holds a
  // tile, and {0, 9} fails because the tiles at 3, 4 and 8 lie between.
  const Case cases[] = {
      {5, 5, 1, true, "one empty cell is both ends"},
      {5, 5, 2, true, "one empty cell is both ends"},
      {3, 3, 1, false, "one occupied cell is both ends"},
      {3, 3, 2, false, "one occupied cell is both ends"},
      {3, 4, 1, false, "neighbours, both ends occupied"},
      {3, 4, 2, false, "neighbours, both ends occupied"},
      {4, 5, 1, true, "neighbours, one end occupied"},
      {5, 4, 1, true, "neighbours, one end occupied, ends swapped"},
      {4, 5, 2, false, "the middle segment needs both ends empty"},
      {5, 7, 2, true, "empty ends, empty between"},
      {4, 8, 1, false, "both ends occupied, empty between"},
      {4, 7, 1, true, "tile end to an empty end over empty cells"},
      {7, 4, 1, true, "the same, ends swapped"},
      {3, 7, 1, false, "a tile between"},
      {7, 3, 1, false, "a tile between, ends swapped"},
      {0, 2, 2, true, "from the ring"},
      {0, 9, 2, false, "from the ring over tiles"},
      {9, 13, 2, true, "to the far ring"},
  };
  // The same table runs along row 2 and then along column 2, so that both axes of SegmentClear
  // must give the same answers.
  for (bool column : {false, true}) {
    // A square 12 by 12 field lets positions 0 to 13 exist in both directions, ring included.
    Board board = Board::EmptyField(12, 12);
    // Maps a position on the line to a cell on row 2, or on column 2 in the transposed pass.
    const auto onLine = [&](int at) { return column ? Cell{2, at} : Cell{at, 2}; };
    for (int at : {3, 4, 8}) board.Set(onLine(at), 1);
    for (const Case& c : cases) {
      // The table's plain number is turned into the enum here, so a mode other than 1 is read as
      // BothEmpty.
      const auto ends = c.mode == 1 ? SegmentEnds::OneEmpty : SegmentEnds::BothEmpty;
      const bool got = SegmentClear(board, onLine(c.a), onLine(c.b), ends);
      EXPECT_EQ(got, c.expected) << (column ? "column" : "row") << " " << c.a << ".." << c.b
                                 << " mode " << c.mode << ": " << c.what;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Chosen paths

struct LinkCase {
  const char* what;
  // Every field cell is filled with kind 2 before the blockers and the two cells are placed, which
  // leaves only the ring free for paths.
  bool fullBoard;              // every other field cell holds a blocker
  std::vector<Cell> blockers;  // blockers on an otherwise empty board
  Cell first, second;          // From and To; both hold kind 1 (blockers are kind 2)
  // Whether a link is expected at all; when it is false, kind and the corners are ignored.
  bool linked;
  // The LinkShape value as an int. The random test below equates it with the number of straight
  // segments: 1 is straight, 2 is one corner, 3 is two corners.
  int kind;
  // For a straight link these are the two cells themselves, and for a one-corner link the second
  // is the default cell {0, 0}.
  Cell corner1, corner2;
};

// clang-format off
const LinkCase kLinkCases[] = {
    {"the same cell twice", false, {}, {3, 2}, {3, 2}, false, 0, {}, {}},
    {"neighbours in a column, boxed in", true, {}, {4, 4}, {4, 5}, true, 1, {4, 4}, {4, 5}},
    {"neighbours in a row, boxed in", true, {}, {6, 4}, {5, 4}, true, 1, {6, 4}, {5, 4}},
    {"straight down a column", false, {}, {3, 2}, {3, 6}, true, 1, {3, 2}, {3, 6}},
    {"straight along a row", false, {}, {9, 5}, {2, 5}, true, 1, {9, 5}, {2, 5}},
    {"column with a tile between: column scan", false, {{3, 4}},
     {3, 2}, {3, 6}, true, 3, {2, 2}, {2, 6}},
    {"row with a tile between: row scan", false, {{6, 2}},
     {2, 2}, {10, 2}, true, 3, {2, 1}, {10, 1}},
    {"one corner on the first cell's row wins", false, {},
     {3, 2}, {6, 5}, true, 2, {6, 2}, {0, 0}},
    {"one corner on the first cell's column", false, {{6, 2}},
     {3, 2}, {6, 5}, true, 2, {3, 5}, {0, 0}},
    {"two corners, column scan leftwards from the second cell", false, {{8, 3}, {5, 6}},
     {5, 3}, {8, 6}, true, 3, {7, 3}, {7, 6}},
    {"the same board with the cells swapped", false, {{8, 3}, {5, 6}},
     {8, 6}, {5, 3}, true, 3, {6, 6}, {6, 3}},
    {"no column serves: row scan upwards from the first cell", false,
     {{8, 3}, {5, 6}, {6, 4}, {7, 4}},
     {5, 3}, {8, 6}, true, 3, {5, 5}, {8, 5}},
    {"a Z-shaped path: the row scan starts from the first cell's row", false,
     {{4, 6}, {7, 2}, {8, 6}, {3, 2}},
     {3, 6}, {8, 2}, true, 3, {3, 5}, {8, 5}},
    {"column scan reaches the left ring before it looks right", false, {{3, 3}, {2, 3}, {1, 4}},
     {3, 2}, {3, 5}, true, 3, {0, 2}, {0, 5}},
    {"row scan reaches the top ring before it looks down", false, {{5, 3}, {4, 2}, {6, 1}},
     {2, 3}, {8, 3}, true, 3, {2, 0}, {8, 0}},
    {"top row through the ring", true, {}, {4, 1}, {9, 1}, true, 3, {4, 0}, {9, 0}},
    {"bottom row through the ring", true, {}, {4, 7}, {9, 7}, true, 3, {4, 8}, {9, 8}},
    {"left column through the ring", true, {}, {1, 2}, {1, 6}, true, 3, {0, 2}, {0, 6}},
    {"right column through the ring", true, {}, {12, 2}, {12, 6}, true, 3, {13, 2}, {13, 6}},
    {"top row and left column would need three turns", true, {},
     {5, 1}, {1, 4}, false, 0, {}, {}},
    {"opposite corners of a full board", true, {}, {1, 1}, {12, 7}, false, 0, {}, {}},
    {"both boxed in, not neighbours", false,
     {{3, 2}, {3, 4}, {2, 3}, {4, 3}, {8, 4}, {8, 6}, {7, 5}, {9, 5}},
     {3, 3}, {8, 5}, false, 0, {}, {}},
};
// clang-format on

TEST(FindLink, ReportsThePathItsSearchOrderMeetsFirst) {
  // The same table is checked against LiteralFindLink, so it fixes the search order of both
  // implementations and not only of FindLink.
  for (bool literal : {false, true}) {
    for (const LinkCase& c : kLinkCases) {
      // A 12 by 7 field, whose ring runs along x = 0 and 13 and along y = 0 and 8.
      Board board = Board::EmptyField(12, 7);
      if (c.fullBoard)
        for (int x = 1; x <= 12; ++x)
          for (int y = 1; y <= 7; ++y) board.Set({x, y}, 2);
      for (const Cell& b : c.blockers) board.Set(b, 2);
      // The two ends are set last, so they hold kind 1 even on a full board or where a blocker was
      // listed on the same cell.
      board.Set(c.first, 1);
      board.Set(c.second, 1);

      const CellPair ends{.From = c.first, .To = c.second};
      const auto link = literal ? LiteralFindLink(board, ends) : FindLink(board, ends);
      std::optional<Link> expected;
      // An unlinked case expects an empty optional, so any returned link fails the comparison.
      if (c.linked) expected = Link{static_cast<LinkShape>(c.kind), c.corner1, c.corner2};
      EXPECT_EQ(link, expected) << c.what << (literal ? " (literal search)" : "");
    }
  }
}

TEST(FindLink, TurnsAwayDifferentKindsAndEmptyCells) {
  Board board = Board::EmptyField(12, 7);
  board.Set({3, 2}, 1);
  board.Set({6, 5}, 1);
  board.Set({4, 4}, 2);
  // A copy taken before the calls, used to show that none of the refused queries writes to the
  // board.
  const Board before = board;
  // This pair must link, so the refusals that follow come from what the cells hold and not from an
  // unreachable layout.
  ASSERT_TRUE(FindLink(board, {{3, 2}, {6, 5}}));
  EXPECT_FALSE(FindLink(board, {{3, 2}, {4, 4}}));  // different kinds
  EXPECT_FALSE(FindLink(board, {{3, 2}, {3, 3}}));  // a neighbour, but empty
  EXPECT_FALSE(FindLink(board, {{3, 3}, {3, 4}}));  // two empty cells: nothing to take away
  EXPECT_FALSE(FindLink(board, {{0, 2}, {3, 2}}));  // from the ring
  EXPECT_EQ(board.Cells, before.Cells);
}

// ---------------------------------------------------------------------------------------
// Against an independent search

// Fewest straight segments from `from` to every cell of the field and its ring, through
// empty cells only (the far end may hold a tile); 0 where three are not enough.
std::vector<std::vector<int>> FewestSegments(const Board& board, Cell from) {
  // The grid is indexed [x][y] over the field plus its ring, that is Cols + 2 by Rows + 2.
  const int w = board.Cols + 2;
  const int h = board.Rows + 2;
  // Here 0 means "not reached within three segments". The start cell also stays 0.
  std::vector<std::vector<int>> segments(w, std::vector<int>(h, 0));
  std::vector<Cell> frontier{from};
  constexpr std::array<Cell, 4> kDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  // Each level casts straight rays from every cell reached at the previous level. Level k
  // therefore marks the cells that k segments reach, and three levels allow two turns. For
  // example, from (3,2) on an empty 12 by 7 field, level 1 marks row 2 and column 3, and level 2
  // reaches (6,5) from (6,2).
  for (int level = 1; level <= 3; ++level) {
    std::vector<Cell> next;
    for (const Cell& c : frontier)
      for (const Cell& d : kDirections)
        for (int x = c.X + d.X, y = c.Y + d.Y; x >= 0 && x < w && y >= 0 && y < h;
             x += d.X, y += d.Y) {
          // Only the first level to reach a cell writes it, so the stored count is the minimum.
          // The start cell is skipped so that it never counts as its own partner.
          if ((x != from.X || y != from.Y) && segments[x][y] == 0) {
            segments[x][y] = level;
            // Only empty cells go on to the next frontier, because a tile cannot serve as a
            // corner.
            if (board(x, y) == 0) next.push_back({x, y});
          }
          // A tile stops the ray after being marked, so it can be the far end but is never passed
          // through.
          if (board(x, y) != 0) break;
        }
    frontier = std::move(next);
  }
  return segments;
}

// True for coordinates 0 to Cols + 1 and 0 to Rows + 1, the field with its one-cell ring.
bool InFieldOrRing(const Board& board, Cell c) {
  return c.X >= 0 && c.X <= board.Cols + 1 && c.Y >= 0 && c.Y <= board.Rows + 1;
}

// The path left in the link result joins the two cells through empty cells.
::testing::AssertionResult PathIsValid(const Board& board, const Link& link, Cell first,
                                       Cell second) {
  const Cell c1 = link.Corner1, c2 = link.Corner2;
  std::vector<Cell> points;
  // Builds the list of points the path visits: the two ends, with zero, one or two corners between
  // them, depending on the shape.
  switch (link.Shape) {
    case LinkShape::Straight:
      if (c1 != first || c2 != second)
        return ::testing::AssertionFailure() << "a straight link names other cells";
      points = {first, second};
      break;
    case LinkShape::OneCorner:
      if (c2 != Cell{}) return ::testing::AssertionFailure() << "corner 2 not reset";
      points = {first, c1, second};
      break;
    case LinkShape::TwoCorners:
      points = {first, c1, c2, second};
      break;
  }
  // Only the inner points, the corners, must be empty and inside the ring; the two ends hold the
  // tiles being linked.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const Cell& c = points[i];
    if (!InFieldOrRing(board, c) || board(c.X, c.Y) != 0)
      return ::testing::AssertionFailure() << "corner " << c << " is outside the ring or not empty";
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Cell a = points[i - 1], b = points[i];
    // Exactly one coordinate must change between consecutive points. Equal points, or a diagonal
    // step, fail here.
    if ((a.X != b.X) == (a.Y != b.Y))
      return ::testing::AssertionFailure() << "segment " << i << " is not a straight line";
    // These are the unit steps of -1, 0 or 1 along the segment. From (3,2) to (3,6), for example,
    // dx is 0 and dy is 1, and the cells checked are (3,3), (3,4) and (3,5).
    const int dx = (b.X > a.X) - (b.X < a.X), dy = (b.Y > a.Y) - (b.Y < a.Y);
    for (int x = a.X + dx, y = a.Y + dy; x != b.X || y != b.Y; x += dx, y += dy)
      if (board(x, y) != 0)
        return ::testing::AssertionFailure()
               << "segment " << i << " crosses (" << x << ", " << y << ")";
  }
  return ::testing::AssertionSuccess();
}

struct BoardSize {
  int cols, rows;
};
// The three field sizes on which every random board of these tests is drawn.
constexpr BoardSize kSizes[] = {{12, 7}, {13, 8}, {14, 9}};

// A field with tiles of a few kinds at the given density, and stale tiles beyond the ring.
Board RandomBoard(std::mt19937& engine, BoardSize size, double density, int kinds) {
  Board board = Board::EmptyField(size.cols, size.rows);
  // Stale tiles are placed outside the ring, so the search must not read past Cols + 1 or Rows +
  // 1.
  testing::LitterBeyondRing(board, 1);
  // Each field cell holds a tile with probability density; its kind is drawn uniformly from 1 to
  // kinds.
  std::bernoulli_distribution occupied(density);
  std::uniform_int_distribution<int> kind(1, kinds);
  for (int x = 1; x <= size.cols; ++x)
    for (int y = 1; y <= size.rows; ++y)
      if (occupied(engine)) board.Set({x, y}, kind(engine));
  return board;
}

TEST(FindLink, AgreesWithABreadthFirstSearchOnRandomBoards) {
  // A fixed seed makes every run draw the same boards, so a failure can be reproduced.
  std::mt19937 engine(20240611);
  int linkedPairs = 0, unlinkedPairs = 0;
  for (const BoardSize& size : kSizes)
    for (double density : {0.15, 0.35, 0.55, 0.75, 0.9})
      for (int round = 0; round < 8; ++round) {
        const Board board = RandomBoard(engine, size, density, 3);
        for (int x1 = 1; x1 <= size.cols; ++x1)
          for (int y1 = 1; y1 <= size.rows; ++y1) {
            // Empty first cells are skipped. FewestSegments runs once per first cell and serves
            // all of its second cells.
            if (board.At({x1, y1}) == 0) continue;
            const auto segments = FewestSegments(board, {x1, y1});
            for (int x2 = 1; x2 <= size.cols; ++x2)
              for (int y2 = 1; y2 <= size.rows; ++y2) {
                const bool sameTile = x1 == x2 && y1 == y2;
                // A link is due only for two distinct cells of the same kind that at most three
                // segments join.
                const bool expected =
                    !sameTile && board.At({x2, y2}) == board.At({x1, y1}) && segments[x2][y2] != 0;
                const auto link = FindLink(board, {{x1, y1}, {x2, y2}});
                const bool linked = link.has_value();
                ASSERT_EQ(linked, expected) << size.cols << " x " << size.rows << ": (" << x1
                                            << ", " << y1 << ") with (" << x2 << ", " << y2 << ")";
                if (!linked) {
                  ++unlinkedPairs;
                  continue;
                }
                ++linkedPairs;
                ASSERT_TRUE(PathIsValid(board, *link, {x1, y1}, {x2, y2}))
                    << "(" << x1 << ", " << y1 << ") with (" << x2 << ", " << y2 << ")";
                // The shape's value must equal the fewest segments found, so FindLink may not
                // return a longer path when a shorter one exists.
                ASSERT_EQ(static_cast<int>(link->Shape), segments[x2][y2])
                    << "not the path with fewest turns: (" << x1 << ", " << y1 << ") with (" << x2
                    << ", " << y2 << ")";
              }
          }
      }
  // Both answers must have been put to the test many times over.
  EXPECT_GT(linkedPairs, 1000);
  // Guards against boards so sparse or so dense that one of the two answers is hardly exercised.
  EXPECT_GT(unlinkedPairs, 1000);
}

TEST(FindLink, GivesTheLiteralSearchsLinkForEveryPairFromATile) {
  std::mt19937 engine(77);
  // Each top-ring cell gets a kind-1 tile with even odds on every third board.
  std::uniform_int_distribution<int> ringCell(0, 1);
  for (const BoardSize& size : kSizes)
    for (double density : {0.1, 0.4, 0.7, 0.95})
      for (int round = 0; round < 6; ++round) {
        Board board = RandomBoard(engine, size, density, 2);
        // Some boards with tiles in the ring too, which play never produces: the shortcuts
        // must not depend on it.
        if (round % 3 == 0)
          for (int x = 0; x <= size.cols + 1; ++x)
            if (ringCell(engine)) board.Set({x, 0}, 1);
        // Both cells range over the field and the ring, including equal cells, empty cells and
        // ring tiles.
        for (int x1 = 0; x1 <= size.cols + 1; ++x1)
          for (int y1 = 0; y1 <= size.rows + 1; ++y1)
            for (int x2 = 0; x2 <= size.cols + 1; ++x2)
              for (int y2 = 0; y2 <= size.rows + 1; ++y2) {
                const CellPair ends{{x1, y1}, {x2, y2}};
                // An empty first cell must give no link. Otherwise FindLink must match the literal
                // search exactly, shape and corners included.
                const auto expected =
                    board.At(ends.From) == 0 ? std::nullopt : LiteralFindLink(board, ends);
                ASSERT_EQ(FindLink(board, ends), expected)
                    << "(" << x1 << ", " << y1 << ") with (" << x2 << ", " << y2 << ")";
              }
      }
}

}  // namespace
}  // namespace quenlow
