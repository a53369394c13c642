// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cell access, presets, dealing, swapping and the game's own random source.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <set>

#include "game/Game.h"
#include "tests/game/TestSupport.h"

namespace quenlow {
namespace {

using testing::CountTiles;
using testing::GameSetup;
using testing::LitterBeyondRing;
using testing::LowestRandom;
using testing::Position;
using testing::PositionOf;
using testing::RecordingRandom;
using testing::RingEmpty;
using testing::SeededRandom;
using testing::SnapshotRandom;

// One row per difficulty: the field's columns and rows, how many tile kinds a deal uses and how
// many copies of each it places. Each row fills its field exactly: 12 × 7 = 84 = 21 × 4, 13 × 8 =
// 104 = 26 × 4, and 14 × 9 = 126 = 21 × 6.
struct PresetRow {
  Difficulty difficulty;
  int cols, rows, kinds, copiesOfEachKind;
};

constexpr PresetRow kPresetRows[] = {
    {Difficulty::Easy, 12, 7, 21, 4},
    {Difficulty::Normal, 13, 8, 26, 4},
    {Difficulty::Hard, 14, 9, 21, 6},
};

// Every grid cell is set to 5. On a 12 by 7 field, At gives 5 only inside the field and its
// one-cell ring (columns 0 to 13, rows 0 to 8) and 0 anywhere else, including cells that were set.
TEST(At, ReadsOnlyTheFieldAndItsRing) {
  Board board = Board::EmptyField(12, 7);
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y) board.Set({x, y}, 5);

  struct Case {
    int x, y;
    TileKind expected;
  };
  // (12, 7) is the field's last cell and (13, 8) is the ring's far corner. (14, 4) and (6, 9) lie
  // one step past the ring, and the negative and very large coordinates must also read 0 instead
  // of reaching outside the grid.
  const Case cases[] = {
      {1, 1, 5},   {12, 7, 5}, {0, 0, 5},  {13, 8, 5},   {0, 4, 5},     {13, 4, 5},
      {14, 4, 0},  {6, 9, 0},  {14, 9, 0}, {-1, 3, 0},   {3, -1, 0},    {-1, -1, 0},
      {40, 30, 0}, {41, 0, 0}, {0, 31, 0}, {1000, 2, 0}, {2, -1000, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(board.At({c.x, c.y}), c.expected) << "cell (" << c.x << ", " << c.y << ")";
}

// Asking for 40 by 30 gives the largest field. The ring of that field ends on the last grid cell,
// so Set and At still work there, and one step further reads 0.
TEST(EmptyField, KeepsTheFieldAndItsRingInsideTheGrid) {
  Board board = Board::EmptyField(40, 30);
  EXPECT_EQ(board.Cols, kMaxFieldCols);
  EXPECT_EQ(board.Rows, kMaxFieldRows);
  board.Set({kGridCols - 1, kGridRows - 1}, 3);  // the far corner of the ring
  EXPECT_EQ(board.At({kGridCols - 1, kGridRows - 1}), 3);
  EXPECT_EQ(board.At({kGridCols, kGridRows - 1}), 0);
  EXPECT_EQ(board.At({kGridCols - 1, kGridRows}), 0);
}

TEST(Set, IgnoresCellsOutsideTheGrid) {
  Board board = Board::EmptyField(12, 7);
  const Board before = board;
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {41, 0}, {0, 31}, {41, 31}, {-5, 99}})
    board.Set({x, y}, 7);
  // The whole cell array is compared, so a write anywhere in the grid shows up, not only one that
  // At could see.
  EXPECT_EQ(board.Cells, before.Cells);
}

// Remaining counts only the non-zero cells of the field (1..12 by 1..7), here three tiles. (12, 7)
// checks that the last field cell is included, and the litter beyond the ring must not be counted.
TEST(GameAtAPosition, CountsTheTilesOnItsFieldAndKeepsItsFieldInsideTheGrid) {
  SeededRandom random(1);
  Board board = Board::EmptyField(12, 7);
  LitterBeyondRing(board, 4);  // not on the field: not counted
  board.Set({1, 1}, 2);
  board.Set({12, 7}, 2);
  board.Set({5, 3}, 9);
  const Game game = GameSetup::At(random, {Difficulty::Easy, 4, 650, board});
  EXPECT_EQ(game.State().Difficulty, Difficulty::Easy);
  EXPECT_EQ(game.State().Stage, 4);
  EXPECT_EQ(game.State().Score, 650);
  EXPECT_EQ(game.State().Remaining, 3);
  EXPECT_EQ(game.Board().Cells, board.Cells);

  // A board of 1000 columns and -3 rows must be clamped: the columns to the largest field, the
  // rows to 0.
  Board tooBig;
  tooBig.Cols = 1000;
  tooBig.Rows = -3;
  const Game cut = GameSetup::At(random, {Difficulty::None, 1, 0, tooBig});
  EXPECT_EQ(cut.Board().Cols, kMaxFieldCols);
  EXPECT_EQ(cut.Board().Rows, 0);
}

// Each preset starts at stage 1 with score 0. Remaining is already cols × rows before any deal.
// The pause, time bonus and pair points are the same for every difficulty.
TEST(ApplyPreset, StartsAGameOfTheDifficultyOnItsField) {
  for (const PresetRow& row : kPresetRows) {
    SeededRandom random(1);
    Game game(random);
    game.ApplyPreset(row.difficulty);
    const GameState& s = game.State();
    EXPECT_EQ(s.Difficulty, row.difficulty);
    EXPECT_EQ(s.Stage, 1);
    EXPECT_EQ(game.Board().Cols, row.cols);
    EXPECT_EQ(game.Board().Rows, row.rows);
    EXPECT_EQ(game.Rules().Kinds, row.kinds);
    EXPECT_EQ(s.Remaining, row.cols * row.rows);
    EXPECT_EQ(game.Rules().TimeBonus, 1);
    EXPECT_EQ(game.Rules().PauseMs, 500);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(game.Rules().PairPoints, 50);
  }
}

// A Hard game at stage 7 with 4350 points is switched to Normal. The state starts over with
// Remaining 104 (13 × 8), but the cells still hold the Hard deal.
TEST(ApplyPreset, NormalAfterAHardGameResetsTheGameButNotTheBoard) {
  SeededRandom random(1);
  Game dealt(random);
  dealt.ApplyPreset(Difficulty::Hard);
  dealt.DealTiles();
  Game game = GameSetup::At(random, {Difficulty::Hard, 7, 4350, dealt.Board()});
  const Board board = game.Board();

  game.ApplyPreset(Difficulty::Normal);
  const GameState& s = game.State();
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(s.Remaining, 104);
  EXPECT_EQ(s.Stage, 1);
  EXPECT_EQ(s.Difficulty, Difficulty::Normal);
  EXPECT_EQ(game.Board().Cells, board.Cells);
}

// With Difficulty::None the preset does nothing, so the Easy game and its 300 points stay as they
// were.
TEST(ApplyPreset, LeavesTheGameAloneWithoutADifficulty) {
  SeededRandom random(1);
  Game game(random);
  game.ApplyPreset(Difficulty::Easy);
  Position scored = PositionOf(game);
  scored.Score = 300;
  game = GameSetup::At(random, scored);
  game.ApplyPreset(Difficulty::None);
  EXPECT_EQ(game.State().Difficulty, Difficulty::Easy);
  EXPECT_EQ(game.Board().Cols, 12);
  EXPECT_EQ(game.State().Score, 300);
}

TEST(DealTiles, DealsEveryKindEquallyOftenAndKeepsTheRingEmpty) {
  for (const PresetRow& row : kPresetRows) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SeededRandom random(seed);
      Game game(random);
      game.ApplyPreset(row.difficulty);
      game.DealTiles();
      std::map<TileKind, int> counts;
      for (int x = 1; x <= row.cols; ++x)
        for (int y = 1; y <= row.rows; ++y) ++counts[game.Board().At({x, y})];
      // This ASSERT stops the case early, so the per-kind checks below only run when exactly the
      // expected number of kinds is present. For Hard, 126 cells over 21 kinds gives 6 of each.
      ASSERT_EQ(counts.size(), static_cast<std::size_t>(row.kinds))
          << "difficulty " << row.difficulty;
      for (const auto& [kind, count] : counts) {
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, row.kinds);
        EXPECT_EQ(count, row.copiesOfEachKind) << "kind " << kind;
      }
      EXPECT_TRUE(RingEmpty(game.Board()));
      EXPECT_EQ(game.State().Remaining, row.cols * row.rows);
    }
  }
}

TEST(DealTiles, FillsColumnByColumnWithACounterThatRunsOn) {
  struct Case {
    Difficulty difficulty;
    int column;
    std::vector<TileKind> expected;
  };
  // The fill counter runs over the cells column by column and wraps after the last kind. On Easy
  // (7 rows), column 3 starts at cell index 14 and gets 15..21, and column 4 starts at index 21,
  // which wraps to 1. On Normal, column 4 starts at index 24 and gets 25, 26, then 1. On Hard (9
  // rows), column 3 starts at index 18 and gets 19, 20, 21, then 1.
  const Case cases[] = {
      {Difficulty::Easy, 1, {1, 2, 3, 4, 5, 6, 7}},
      {Difficulty::Easy, 3, {15, 16, 17, 18, 19, 20, 21}},
      {Difficulty::Easy, 4, {1, 2, 3, 4, 5, 6, 7}},
      {Difficulty::Normal, 4, {25, 26, 1, 2, 3, 4, 5, 6}},
      {Difficulty::Hard, 3, {19, 20, 21, 1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    // The game takes its random source when it is built, so self can only point at the game
    // afterwards.
    const Game* self = nullptr;
    SnapshotRandom random(self);
    Game game(random);
    self = &game;
    game.ApplyPreset(c.difficulty);
    game.DealTiles();
    std::vector<TileKind> column;
    for (int y = 1; y <= game.Board().Rows; ++y) column.push_back(random.filled(c.column, y));
    EXPECT_EQ(column, c.expected) << "difficulty " << c.difficulty << ", column " << c.column;
  }
}

TEST(DealTiles, WithTheLowestDrawsSwapsEveryCellWithTheFirstInTurn) {
  // Swapping each cell in turn with (1, 1) hands every cell the fill value of the cell
  // before it, and (1, 1) ends up with the last one.
  for (const PresetRow& row : kPresetRows) {
    LowestRandom random;
    Game game(random);
    game.ApplyPreset(row.difficulty);
    game.DealTiles();
    // Cells are numbered column by column. On Easy, cell (1, 2) has index 1 and expects
    // fillValue(0) = 1, while (1, 1) expects fillValue(83) = 83 % 21 + 1 = 21.
    const auto fillValue = [&](int index) { return index % row.kinds + 1; };
    const int cells = row.cols * row.rows;
    for (int x = 1; x <= row.cols; ++x)
      for (int y = 1; y <= row.rows; ++y) {
        const int index = (x - 1) * row.rows + (y - 1);
        const TileKind expected = index == 0 ? fillValue(cells - 1) : fillValue(index - 1);
        ASSERT_EQ(game.Board().At({x, y}), expected)
            << "difficulty " << row.difficulty << ", cell (" << x << ", " << y << ")";
      }
    // Every deal reseeds exactly once, however many cells it swaps.
    EXPECT_EQ(random.reseeds, 1);
  }
}

// In the recorded calls a 0 stands for the reseed. Each cell then draws with the column count and
// then the row count, so one Easy deal records 1 + 84 × 2 = 169 calls. A second deal checks that
// the same pattern repeats.
TEST(DealTiles, ReseedsOnceAndDrawsColumnThenRowForEveryCell) {
  for (const PresetRow& row : kPresetRows) {
    RecordingRandom random;
    Game game(random);
    game.ApplyPreset(row.difficulty);
    game.DealTiles();
    game.DealTiles();
    std::vector<int> expected;
    for (int deal = 0; deal < 2; ++deal) {
      expected.push_back(0);
      for (int cell = 0; cell < row.cols * row.rows; ++cell) {
        expected.push_back(row.cols);
        expected.push_back(row.rows);
      }
    }
    EXPECT_EQ(random.calls, expected) << "difficulty " << row.difficulty;
    // The highest targets the draws allow still lie inside the field.
    EXPECT_TRUE(RingEmpty(game.Board()));
  }
}

// After a Hard deal, the board keeps Hard tiles past Easy's smaller field. Cells beyond Easy's
// ring are set to 99 and Easy's bottom ring row to 42. The new deal must clear that ring and leave
// every 99 in place.
TEST(DealTiles, WritesOnlyTheFieldAndItsRingAfterABiggerGame) {
  SeededRandom random(7);
  Game game(random);
  game.ApplyPreset(Difficulty::Hard);
  game.DealTiles();
  game.ApplyPreset(Difficulty::Easy);
  Board left = game.Board();
  LitterBeyondRing(left, 99);
  for (int x = 0; x <= 13; ++x) left.Set({x, 8}, 42);  // a stale tile in the new ring
  game = GameSetup::At(random, {Difficulty::Easy, 1, 0, left});
  game.DealTiles();

  EXPECT_TRUE(RingEmpty(game.Board()));
  int dealt = 0;
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y) {
      // operator() reads the grid cell itself. At would give 0 beyond the ring and hide a stray
      // write there.
      const TileKind kind = game.Board()(x, y);
      if (x > 13 || y > 8) {
        ASSERT_EQ(kind, 99) << "cell (" << x << ", " << y << ") was written";
      } else if (kind != 0) {
        ++dealt;
      }
    }
  // 84 is exactly the Easy field, so none of the old Hard tiles survive anywhere inside column 13
  // or row 8.
  EXPECT_EQ(dealt, 84);
}

// Even when the random source answers outside the allowed range, the deal still fills all 84 Easy
// cells and leaves the ring empty.
TEST(DealTiles, IgnoresASourceThatDrawsOutOfRange) {
  testing::OutOfRangeRandom random;
  Game game(random);
  game.ApplyPreset(Difficulty::Easy);
  game.DealTiles();
  EXPECT_TRUE(RingEmpty(game.Board()));
  EXPECT_EQ(CountTiles(game.Board()), 84);
}

TEST(TakePair, EmptiesBothCellsCountsThemOffAndScores) {
  SeededRandom random(3);
  Game dealt(random);
  dealt.ApplyPreset(Difficulty::Easy);
  dealt.DealTiles();
  Game game = GameSetup::At(random, {Difficulty::Easy, 1, 100, dealt.Board()});
  const Board before = game.Board();
  game.TakePair({.From = {2, 3}, .To = {7, 5}}, 50);
  EXPECT_EQ(game.Board().At({2, 3}), 0);
  EXPECT_EQ(game.Board().At({7, 5}), 0);
  // Remaining goes from 84 to 82, and the score from 100 to 150 by the 50 points passed in. Every
  // other field cell must be left unchanged.
  EXPECT_EQ(game.State().Remaining, 82);
  EXPECT_EQ(game.State().Score, 150);
  EXPECT_EQ(CountTiles(game.Board()), 82);
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 7; ++y)
      if (!(x == 2 && y == 3) && !(x == 7 && y == 5)) {
        ASSERT_EQ(game.Board().At({x, y}), before(x, y));
      }

  game.TakePair({{1, 1}, {1, 2}}, 0);  // the automatic removal scores nothing
  EXPECT_EQ(game.State().Score, 150);
  Position nearTheTop = PositionOf(game);
  nearTheTop.Score = std::numeric_limits<std::int32_t>::max() - 10;
  game = GameSetup::At(random, nearTheTop);
  // Starting 10 below the largest int32, adding 50 must stop at the maximum instead of wrapping to
  // a negative score.
  game.TakePair({{3, 1}, {3, 2}}, 50);  // a score that has run for ever sticks at the top
  EXPECT_EQ(game.State().Score, std::numeric_limits<std::int32_t>::max());
}

// The field is empty before each step, so the 104 tiles afterwards prove a fresh Normal deal.
// Stage 9 wraps to 1, while the score and difficulty carry over.
TEST(NextStage, MovesOnFromOneToNineThenBackToOneWithAFreshDeal) {
  struct Case {
    int stage, next;
  };
  for (const Case c : {Case{1, 2}, Case{5, 6}, Case{8, 9}, Case{9, 1}}) {
    RecordingRandom random;
    Game game = GameSetup::At(random, {Difficulty::Normal, c.stage, 900, Board::EmptyField(13, 8)});
    ASSERT_EQ(game.State().Remaining, 0);

    game.NextStage();
    EXPECT_EQ(game.State().Stage, c.next) << "after stage " << c.stage;
    EXPECT_EQ(game.State().Remaining, 104);
    EXPECT_EQ(CountTiles(game.Board()), 104);
    EXPECT_EQ(random.calls.front(), 0) << "the deal re-seeds";
    EXPECT_EQ(game.State().Score, 900);
    EXPECT_EQ(game.State().Difficulty, Difficulty::Normal);
  }
}

// Draw(n) gives a value from 1 to n - 1. Over 2000 draws every one of those values should appear,
// for example 13 distinct values for n = 14.
TEST(ClockRandom, DrawsEveryValueFromOneToBelowN) {
  ClockRandom random;
  random.Reseed();
  for (int n : {2, 3, 12, 13, 14}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Draw(n);
      ASSERT_GE(value, 1) << "n = " << n;
      ASSERT_LE(value, n - 1) << "n = " << n;
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n - 1)) << "n = " << n;
    random.Reseed();
  }
}

// With n of 1 or less there is no range to draw from, so Draw must give 1 and not fail.
TEST(ClockRandom, AnswersOneWhenThereIsNothingToDrawFrom) {
  ClockRandom random;
  random.Reseed();
  for (int n : {1, 0, -1, -1000}) EXPECT_EQ(random.Draw(n), 1) << "n = " << n;
}

}  // namespace
}  // namespace quenlow
