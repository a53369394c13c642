// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scan for the first removable pair, and the board part of the shuffle.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/Game.h"
#include "tests/game/TestSupport.h"
#include "tests/support/LiteralSearch.h"

namespace quenlow {
namespace {

using testing::LiteralScan;
using testing::LowestRandom;
using testing::RecordingRandom;
using testing::SeededRandom;

// Runs both scans on one board and compares the pair and its link.
void ExpectSameAsLiteralScan(const Board& board, const std::string& what) {
  const Board before = board;
  const auto expected = LiteralScan(board);
  const auto found = FindFirstPair(board);
  ASSERT_EQ(found.has_value(), expected.has_value()) << what;
  if (found) {
    EXPECT_EQ(found->Cells, expected->Cells) << what;
    EXPECT_EQ(found->Link, expected->Link) << what;
  }
  EXPECT_EQ(board.Cells, before.Cells) << what << ": the scan changed the board";
}

struct ScanBoard {
  int cols, rows, kinds;
};

TEST(FindFirstPair, FindsThePairOfTheLiteralDoubleLoopOnRandomBoards) {
  const ScanBoard boards[] = {{12, 7, 21}, {13, 8, 26}, {14, 9, 21}, {39, 29, 26}};
  std::mt19937 engine(4242);
  for (const ScanBoard& b : boards)
    for (double density : {0.03, 0.1, 0.3, 0.6, 0.9, 1.0})
      for (int round = 0; round < (b.cols > 20 ? 3 : 10); ++round) {
        Board board = Board::EmptyField(b.cols, b.rows);
        testing::LitterBeyondRing(board, 1);
        std::bernoulli_distribution occupied(density);
        // Many kinds besides the preset's make boards on which pairs are rare and the scan
        // has to look far.
        const int kinds = round % 2 == 0 ? b.kinds : b.cols * b.rows / 2;
        std::uniform_int_distribution<int> kind(1, kinds);
        for (int x = 1; x <= b.cols; ++x)
          for (int y = 1; y <= b.rows; ++y)
            if (occupied(engine)) board.Set({x, y}, kind(engine));
        ExpectSameAsLiteralScan(board, std::to_string(b.cols) + " x " + std::to_string(b.rows) +
                                           ", density " + std::to_string(density) + ", " +
                                           std::to_string(kinds) + " kinds");
      }
}

TEST(FindFirstPair, FindsThePairOfTheLiteralDoubleLoopOnBoardsWithFewPairs) {
  // Full boards of the largest field in which every kind occurs twice, placed apart: only
  // pairs along the edges can link, through the ring, if any.
  std::mt19937 engine(99);
  for (int round = 0; round < 3; ++round) {
    Board board = Board::EmptyField(39, 29);
    std::vector<TileKind> tiles;
    for (int i = 0; i < 39 * 29; ++i) tiles.push_back(i / 2 + 1);
    std::shuffle(tiles.begin(), tiles.end(), engine);
    for (int x = 1; x <= 39; ++x)
      for (int y = 1; y <= 29; ++y) board.Set({x, y}, tiles[(x - 1) * 29 + (y - 1)]);
    ExpectSameAsLiteralScan(board, "full 39 x 29, every kind twice");
    // The same with the edges cleared, so that no pair at all can be found.
    for (int x = 1; x <= 39; ++x) board.Set({x, 1}, 0), board.Set({x, 29}, 0);
    for (int y = 1; y <= 29; ++y) board.Set({1, y}, 0), board.Set({39, y}, 0);
    ExpectSameAsLiteralScan(board, "39 x 29 with an empty frame");
  }
}

TEST(FindFirstPair, FindsThePairOfTheLiteralDoubleLoopLateOnTheLargestField) {
  // A 26 x 26 block of the 26 letters, kind (x + 3y) mod 26 + 1, in the 39 x 29 field: no
  // neighbours match and no edge of the block holds a letter twice, so nothing links. All
  // 26 letters stand in the first column, so by the time the scan leaves it, it has looked
  // at every tile. One changed cell then makes the only pairs, far along the scan: each
  // cell of the last column in turn takes its left neighbour's letter, which gives every
  // letter its turn; a cell in the middle takes its upper neighbour's.
  struct Change {
    int x, y;          // the changed cell, or 0, 0 for the block as it is
    int fromX, fromY;  // the cell whose letter it takes
  };
  std::vector<Change> changes = {{0, 0, 0, 0}, {13, 14, 13, 13}};
  for (int y = 1; y <= 26; ++y) changes.push_back({26, y, 25, y});
  for (const Change& c : changes) {
    Board board = Board::EmptyField(39, 29);
    for (int x = 1; x <= 26; ++x)
      for (int y = 1; y <= 26; ++y) board.Set({x, y}, (x + 3 * y) % 26 + 1);
    if (c.x != 0) board.Set({c.x, c.y}, board.At({c.fromX, c.fromY}));
    const std::string what = "cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    const auto expected = LiteralScan(board);
    EXPECT_EQ(expected.has_value(), c.x != 0) << what;
    if (expected) {
      EXPECT_GT(expected->Cells.From.X, 1) << what << ": the pair is not far along the scan";
    }
    ExpectSameAsLiteralScan(board, what);
  }
}

TEST(FindFirstPair, FindsNothingWhereNoTwoTilesOfAKindStand) {
  struct Case {
    const char* what;
    int cols, rows;
    std::vector<std::pair<int, int>> tiles;  // each of a kind of its own
  };
  const Case cases[] = {
      {"before the first game", 0, 0, {}},
      {"an empty field", 12, 7, {}},
      {"a single tile", 12, 7, {{5, 3}}},
      {"tiles of different kinds", 12, 7, {{1, 1}, {1, 2}, {6, 6}}},
      {"a field of one cell", 1, 1, {{1, 1}}},
  };
  for (const Case& c : cases) {
    Board board = Board::EmptyField(c.cols, c.rows);
    TileKind kind = 1;
    for (const auto& [x, y] : c.tiles) board.Set({x, y}, kind++);
    ExpectSameAsLiteralScan(board, c.what);
  }
}

TEST(FindFirstPair, TakesTheEarliestFirstCellAndThenTheEarliestSecondCell) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, TileKind>> tiles;
    CellPair expected;
  };
  const Case cases[] = {
      {"the pair further left wins, whatever its row",
       {{{5, 2}, 1}, {{5, 3}, 1}, {{2, 6}, 2}, {{3, 6}, 2}},
       {{2, 6}, {3, 6}}},
      {"within one column the upper pair wins",
       {{{4, 5}, 1}, {{8, 5}, 1}, {{4, 2}, 2}, {{9, 7}, 2}},
       {{4, 2}, {9, 7}}},
      {"the second cell is the earliest partner in column order",
       {{{2, 2}, 1}, {{4, 2}, 1}, {{2, 5}, 1}},
       {{2, 2}, {2, 5}}},
      {"earlier tiles whose partners are boxed in are passed over",
       {{{1, 1}, 3}, {{1, 2}, 2}, {{2, 1}, 2}, {{2, 2}, 3}, {{6, 4}, 1}, {{7, 4}, 1}},
       {{6, 4}, {7, 4}}},
  };
  for (const Case& c : cases) {
    Board board = Board::EmptyField(12, 7);
    for (const auto& [cell, kind] : c.tiles) board.Set({cell.first, cell.second}, kind);
    const auto first = FindFirstPair(board);
    ASSERT_TRUE(first.has_value()) << c.what;
    EXPECT_EQ(first->Cells, c.expected) << c.what;
    // The link is the one between the two cells, and asking again gives the same pair.
    EXPECT_EQ(FindLink(board, first->Cells), first->Link) << c.what;
    EXPECT_EQ(FindFirstPair(board), first) << c.what;
  }
}

// ---------------------------------------------------------------------------------------
// Shuffle

std::vector<std::pair<int, int>> OccupiedCells(const Board& board) {
  std::vector<std::pair<int, int>> cells;
  for (int x = 1; x <= board.Cols; ++x)
    for (int y = 1; y <= board.Rows; ++y)
      if (board.At({x, y}) != 0) cells.emplace_back(x, y);
  return cells;
}

// A game on the given board, for its shuffle.
Game GameOn(RandomSource& random, const Board& board) {
  return testing::GameSetup::At(random, testing::Position{.Board = board});
}

TEST(ShuffleBoard, WithTheLowestDrawsPassesTheTilesRoundThroughTheFirstCell) {
  // Each occupied cell in turn trades with (1, 1): every occupied cell ends up with the
  // tile of the occupied cell before it, (1, 1) with that of the last one.
  LowestRandom random;
  Board board = Board::EmptyField(12, 7);
  const std::vector<std::pair<int, int>> cells = {{1, 1}, {1, 4}, {3, 2}, {3, 7}, {12, 7}};
  for (std::size_t i = 0; i < cells.size(); ++i)
    board.Set({cells[i].first, cells[i].second}, static_cast<TileKind>(i + 1));
  Game game = GameOn(random, board);
  game.ShuffleBoard();
  const Board& shuffled = game.Board();
  EXPECT_EQ(shuffled.At({1, 1}), 5);
  EXPECT_EQ(shuffled.At({1, 4}), 1);
  EXPECT_EQ(shuffled.At({3, 2}), 2);
  EXPECT_EQ(shuffled.At({3, 7}), 3);
  EXPECT_EQ(shuffled.At({12, 7}), 4);
  EXPECT_EQ(OccupiedCells(shuffled), cells);
  EXPECT_EQ(random.reseeds, 1);
}

TEST(ShuffleBoard, WithTheLowestDrawsMovesNothingWhenTheFirstCellIsEmpty) {
  LowestRandom random;
  Board board = Board::EmptyField(12, 7);
  board.Set({1, 4}, 1);
  board.Set({3, 2}, 2);
  board.Set({12, 7}, 3);
  Game game = GameOn(random, board);
  game.ShuffleBoard();
  EXPECT_EQ(game.Board().Cells, board.Cells);
}

TEST(ShuffleBoard, LeavesASingleTileWhereItIs) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SeededRandom random(seed);
    Board board = Board::EmptyField(14, 9);
    board.Set({7, 5}, 4);
    Game game = GameOn(random, board);
    game.ShuffleBoard();
    EXPECT_EQ(OccupiedCells(game.Board()), (std::vector<std::pair<int, int>>{{7, 5}}));
    EXPECT_EQ(game.Board().At({7, 5}), 4);
  }
}

TEST(ShuffleBoard, ReseedsAndDrawsColumnThenRowForEveryOccupiedCell) {
  RecordingRandom random;
  Board board = Board::EmptyField(13, 8);
  board.Set({2, 3}, 1);
  board.Set({5, 8}, 2);
  board.Set({13, 1}, 3);
  Game game = GameOn(random, board);
  game.ShuffleBoard();
  EXPECT_EQ(random.calls, (std::vector<int>{0, 13, 8, 13, 8, 13, 8}));

  random.calls.clear();
  game = Game(random);  // before the first game: nothing to draw for
  game.ShuffleBoard();
  EXPECT_EQ(random.calls, (std::vector<int>{0}));
}

TEST(ShuffleBoard, KeepsTheOccupiedCellsAndTheTilesOnRandomBoards) {
  std::mt19937 engine(5);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SeededRandom random(seed);
    Game dealt(random);
    dealt.ApplyPreset(static_cast<Difficulty>(1 + seed % 3));
    dealt.DealTiles();
    Board board = dealt.Board();
    testing::LitterBeyondRing(board, 8);
    std::bernoulli_distribution remove(0.4);
    for (const auto& [x, y] : OccupiedCells(board))
      if (remove(engine)) board.Set({x, y}, 0);
    const auto cells = OccupiedCells(board);
    std::vector<TileKind> tiles;
    for (const auto& [x, y] : cells) tiles.push_back(board.At({x, y}));

    Game game = GameOn(random, board);
    game.ShuffleBoard();
    const Board& shuffled = game.Board();
    EXPECT_EQ(OccupiedCells(shuffled), cells);
    std::vector<TileKind> after;
    for (const auto& [x, y] : cells) after.push_back(shuffled.At({x, y}));
    std::sort(tiles.begin(), tiles.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, tiles);
    EXPECT_TRUE(testing::RingEmpty(shuffled));
    for (int x = 0; x < kGridCols; ++x)
      for (int y = 0; y < kGridRows; ++y) {
        if (x > shuffled.Cols + 1 || y > shuffled.Rows + 1) {
          ASSERT_EQ(shuffled(x, y), board(x, y)) << "(" << x << ", " << y << ")";
        }
      }
  }
}

}  // namespace
}  // namespace quenlow
