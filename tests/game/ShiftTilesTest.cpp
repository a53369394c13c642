// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sliding of the tiles after each removal.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/TestSupport.h"

namespace quenlow {
namespace {

using testing::SeededRandom;

// ---------------------------------------------------------------------------------------
// One line at a time: letters are tiles, '-' an empty cell.

struct LineCase {
  // Every stage the case is run under. Stages 0, 10 and -3 appear only with unchanged
  // expectations, like stage 1.
  std::vector<int> stages;
  // The line lies on column 3 or row 3 of a field five cells across.
  bool vertical;  // a column written top to bottom, else a row written left to right
  std::string line;
  // The letters listed here are emptied before the shift, so "CF" on "ABCDEFG" starts from
  // "AB-DE-G".
  std::string removed;
  std::string expected;
};

// Read from the expectations: stage 2 packs columns downwards and stage 3 upwards. Stages 4 and 8
// close a column towards its middle, so "ABCDEFG" less "CD" gives "-ABEFG-". Stage 5 packs each
// half of a row outwards, stages 6 and 7 pack rows left and right, and stage 9 closes a row
// towards its middle.
const LineCase kLineCases[] = {
    {{1}, true, "ABCDEFG", "C", "AB-DEFG"},
    {{1}, false, "ABCDEFGHIJKL", "AL", "-BCDEFGHIJK-"},
    {{0, 10, -3}, true, "ABCDEFG", "CF", "AB-DE-G"},
    {{0, 10}, false, "ABCDEFGHIJKL", "AF", "-BCDE-GHIJKL"},
    {{2}, true, "ABCDEFG", "CF", "--ABDEG"},
    {{2}, true, "ABCDEFG", "FG", "--ABCDE"},
    {{2}, true, "ABCDEFG", "CD", "--ABEFG"},
    {{2}, true, "ABCDEFG", "A", "-BCDEFG"},
    {{3}, true, "ABCDEFG", "BE", "ACDFG--"},
    {{3}, true, "ABCDEFGHI", "AB", "CDEFGHI--"},
    {{4, 8}, true, "ABCDEFG", "CD", "-ABEFG-"},
    {{4, 8}, true, "ABCDEFG", "A", "-BCDEFG"},
    {{4, 8}, true, "ABCDEFG", "G", "ABCDEF-"},
    {{4, 8}, true, "ABCDEFGH", "D", "-ABCEFGH"},
    {{4, 8}, true, "ABCDEFGH", "E", "ABCDFGH-"},
    {{4, 8}, true, "ABCDEFGHI", "DE", "-ABCFGHI-"},
    {{4, 8}, true, "ABCDEFG", "AB", "--CDEFG"},
    {{5}, false, "ABCDEFGHIJKL", "B", "ACDEF-GHIJKL"},
    {{5}, false, "ABCDEFGHIJKL", "F", "ABCDE-GHIJKL"},
    {{5}, false, "ABCDEFGHIJKL", "G", "ABCDE-FHIJKL"},
    {{5}, false, "ABCDEFGHIJKL", "GH", "ABCDE--FIJKL"},
    {{5}, false, "ABCDEFGHIJKL", "AB", "CDEF--GHIJKL"},
    {{5}, false, "ABCDEFGHIJKLM", "AM", "BCDEF--GHIJKL"},
    {{6}, false, "ABCDEFGHIJKL", "AB", "CDEFGHIJKL--"},
    {{6}, false, "ABCDEFGHIJKL", "CE", "ABDFGHIJKL--"},
    {{7}, false, "ABCDEFGHIJKL", "KL", "--ABCDEFGHIJ"},
    {{7}, false, "ABCDEFGHIJKL", "A", "-BCDEFGHIJKL"},
    {{9}, false, "ABCDEFGHIJKL", "F", "-ABCDEGHIJKL"},
    {{9}, false, "ABCDEFGHIJKL", "G", "ABCDEFHIJKL-"},
    {{9}, false, "ABCDEFGHIJKLMN", "GH", "-ABCDEFIJKLMN-"},
    {{9}, false, "ABCDEFGHIJKLM", "AM", "-BCDEFGHIJKL-"},
};

TEST(ShiftTiles, ClosesTheGapsOfOneLineAsItsStageDemands) {
  for (const LineCase& c : kLineCases)
    for (int stage : c.stages) {
      const int length = static_cast<int>(c.line.size());
      // The line runs through the middle of a field that is otherwise empty.
      Board board = c.vertical ? Board::EmptyField(5, length) : Board::EmptyField(length, 5);
      // Converts a 0-based position in the string to the 1-based cell on the middle column or row.
      const auto cell = [&](int i) { return c.vertical ? Cell{3, i + 1} : Cell{i + 1, 3}; };
      for (int i = 0; i < length; ++i) {
        // A tile's kind is its letter's character code, so the result can be read back as text.
        const char tile = c.removed.find(c.line[i]) == std::string::npos ? c.line[i] : '-';
        board.Set(cell(i), tile == '-' ? 0 : tile);
      }
      ShiftTiles(board, stage);
      std::string got;
      for (int i = 0; i < length; ++i) {
        const TileKind kind = board.At(cell(i));
        got += kind == 0 ? '-' : static_cast<char>(kind);
      }
      EXPECT_EQ(got, c.expected) << "stage " << stage << ", " << c.line << " less " << c.removed;
      // The count covers the whole board, so a tile pushed off the line or into the ring would
      // change it.
      EXPECT_EQ(testing::CountTiles(board), length - static_cast<int>(c.removed.size()))
          << "stage " << stage << ": a tile moved off the line";
    }
}

// ---------------------------------------------------------------------------------------
// Whole games: random removals on full boards

// One line of the field as occupied / empty, from its first cell to its last.
std::vector<bool> Line(const Board& board, bool column, int index) {
  std::vector<bool> line;
  const int length = column ? board.Rows : board.Cols;
  for (int i = 1; i <= length; ++i)
    line.push_back(board.At(column ? Cell{index, i} : Cell{i, index}) != 0);
  return line;
}

// The tiles of line[from..to] (1-based) lie in one unbroken run; gives its ends.
bool Run(const std::vector<bool>& line, int from, int to, int& first, int& last) {
  // Both ends are 0 when the range holds no tile.
  first = last = 0;
  int count = 0;
  for (int i = from; i <= to; ++i)
    if (line[i - 1]) {
      if (first == 0) first = i;
      last = i;
      ++count;
    }
  // The tiles form a single run only if its span equals its count. For ##-#, first is 1, last is 4
  // and the count is 3, so the check fails.
  return count == 0 || last - first + 1 == count;
}

::testing::AssertionResult ShapeHolds(const Board& board, int stage) {
  // The middle indices come from integer halves: 7 rows give mr = 3, and 12 columns give mc = 6.
  const int mr = board.Rows / 2, mc = board.Cols / 2;
  // Stages 2, 3, 4 and 8 work on columns; all the others are checked along rows.
  const bool vertical = stage == 2 || stage == 3 || stage == 4 || stage == 8;
  const int lines = vertical ? board.Cols : board.Rows;
  const int length = vertical ? board.Rows : board.Cols;
  for (int index = 1; index <= lines; ++index) {
    const std::vector<bool> line = Line(board, vertical, index);
    int first, last;
    bool ok = Run(line, 1, length, first, last);
    switch (stage) {
      case 2:
        ok = ok && (first == 0 || last == board.Rows);
        break;
      case 3:
        ok = ok && (first == 0 || first == 1);
        break;
      case 4:
      case 8:
        // The run must cover the middle row, so on 7 rows a column holding tiles spans row 3.
        ok = ok && (first == 0 || (first <= mr && mr <= last));
        break;
      case 5: {
        int rightFirst, rightLast;
        // The left half (1 to mc) must be a run starting at column 1, and the right half must be a
        // run ending at the last column.
        ok = Run(line, 1, mc, first, last) && (first == 0 || first == 1) &&
             Run(line, mc + 1, length, rightFirst, rightLast) &&
             (rightFirst == 0 || rightLast == board.Cols);
        const bool lostATile = std::count(line.begin(), line.end(), true) < length;
        // Once the line has lost a tile, column mc must be empty.
        ok = ok && !(lostATile && line[mc - 1]);
        break;
      }
      case 6:
        ok = ok && (first == 0 || first == 1);
        break;
      case 7:
        ok = ok && (first == 0 || last == board.Cols);
        break;
      case 9:
        ok = ok && (first == 0 || (first <= mc && mc <= last));
        break;
      // Stage 1 and any other stage impose no shape, even on the run test above.
      default:
        ok = true;
        break;
    }
    if (!ok) {
      std::string drawn;
      for (bool tile : line) drawn += tile ? '#' : '-';
      return ::testing::AssertionFailure()
             << "stage " << stage << ", " << (vertical ? "column " : "row ") << index << ": "
             << drawn;
    }
  }
  return ::testing::AssertionSuccess();
}

// The tiles met along each line, in order: sliding never lets a tile pass another.
std::vector<std::vector<TileKind>> TilesAlongLines(const Board& board, bool columns) {
  std::vector<std::vector<TileKind>> lines;
  // Empty cells are skipped. If these lists are equal before and after a shift, no tile changed
  // lines or overtook another.
  for (int index = 1; index <= (columns ? board.Cols : board.Rows); ++index) {
    std::vector<TileKind>& line = lines.emplace_back();
    for (int i = 1; i <= (columns ? board.Rows : board.Cols); ++i)
      if (const TileKind kind = board.At(columns ? Cell{index, i} : Cell{i, index}))
        line.push_back(kind);
  }
  return lines;
}

std::vector<TileKind> SortedTiles(const Board& board) {
  std::vector<TileKind> tiles;
  for (int x = 1; x <= board.Cols; ++x)
    for (int y = 1; y <= board.Rows; ++y)
      if (board.At({x, y}) != 0) tiles.push_back(board.At({x, y}));
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

bool SameBeyondRing(const Board& board, const Board& reference) {
  // Only cells past Cols + 1 or Rows + 1 are compared, so that the field and its ring may change
  // freely.
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y)
      if ((x > board.Cols + 1 || y > board.Rows + 1) && board(x, y) != reference(x, y))
        return false;
  return true;
}

// Plays one stage to the end: two cells emptied at a time (often in one line), the tiles
// slid, now and then a shuffle, checking the board after every step.
void PlayOutStage(Difficulty difficulty, int stage, unsigned seed, bool litteredGrid) {
  SeededRandom random(seed);
  // The field takes the preset's size for the difficulty.
  Board start = Board::EmptyField(PresetOf(difficulty).Cols, PresetOf(difficulty).Rows);
  if (litteredGrid) testing::LitterBeyondRing(start, 5000);
  // Tiles that can all be told apart, so that a tile passing another shows.
  for (int x = 1; x <= start.Cols; ++x)
    for (int y = 1; y <= start.Rows; ++y) start.Set({x, y}, (x - 1) * start.Rows + y);
  Game game = testing::GameSetup::At(random, {difficulty, stage, 0, start});
  // A reference, so it shows the game's board after every later call; the copy below fixes the
  // cells beyond the ring as they started.
  const Board& board = game.Board();
  const Board outside = board;
  const bool vertical = stage == 2 || stage == 3 || stage == 4 || stage == 8;

  std::mt19937 engine(seed * 31 + stage);
  // Each pass takes two tiles, shifts, and checks, until none remain.
  for (int removal = 1; game.State().Remaining > 0; ++removal) {
    std::vector<std::pair<int, int>> occupied;
    for (int x = 1; x <= board.Cols; ++x)
      for (int y = 1; y <= board.Rows; ++y)
        if (board.At({x, y}) != 0) occupied.emplace_back(x, y);
    ASSERT_EQ(static_cast<int>(occupied.size()), game.State().Remaining);
    // After the shuffle, the first entry and, by default, the second make a random pair.
    std::shuffle(occupied.begin(), occupied.end(), engine);
    auto second = occupied.begin() + 1;
    // On even removals the second tile is taken from the first one's line in the stage's
    // direction, so that one line loses two tiles at once.
    if (removal % 2 == 0) {  // the two removed tiles in one line where there is a choice
      const auto inLine = std::find_if(occupied.begin() + 1, occupied.end(), [&](const auto& c) {
        return vertical ? c.first == occupied[0].first : c.second == occupied[0].second;
      });
      if (inLine != occupied.end()) second = inLine;
    }
    game.TakePair({{occupied[0].first, occupied[0].second}, {second->first, second->second}}, 0);

    const Board before = board;
    // Captured after the removal and before the shift, so the comparison isolates what the shift
    // itself does.
    const auto lines = TilesAlongLines(board, vertical);
    game.ShiftTiles();
    const std::string where = "difficulty " + std::to_string(static_cast<int>(difficulty)) +
                              ", stage " + std::to_string(stage) + ", removal " +
                              std::to_string(removal);
    ASSERT_TRUE(ShapeHolds(board, stage)) << where;
    if (stage == 1) {
      ASSERT_EQ(board.Cells, before.Cells) << where;
    } else {
      ASSERT_EQ(TilesAlongLines(board, vertical), lines) << where;
    }
    // The shift must neither lose nor create a tile relative to the game's own count.
    ASSERT_EQ(testing::CountTiles(board), game.State().Remaining) << where;
    ASSERT_TRUE(testing::RingEmpty(board)) << where;
    ASSERT_TRUE(SameBeyondRing(board, outside)) << where;

    const Board shifted = board;
    // A second shift on an already shifted board must leave every cell as it is.
    game.ShiftTiles();
    ASSERT_EQ(board.Cells, shifted.Cells) << where << ": a second call moved tiles";

    // Every fifth removal, a shuffle must keep exactly the occupied cells and the multiset of
    // kinds, so the stage's shape still holds.
    if (removal % 5 == 0) {
      const auto tiles = SortedTiles(board);
      game.ShuffleBoard();
      for (int x = 0; x < kGridCols; ++x)
        for (int y = 0; y < kGridRows; ++y)
          ASSERT_EQ(board(x, y) != 0, shifted(x, y) != 0)
              << where << ": the shuffle changed which cells hold tiles";
      ASSERT_EQ(SortedTiles(board), tiles) << where;
      ASSERT_TRUE(ShapeHolds(board, stage)) << where << ", after a shuffle";
    }
  }
}

TEST(ShiftTiles, KeepsTheShapeOfEveryStageThroughWholeGames) {
  for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
    for (int stage = 1; stage <= 9; ++stage)
      for (unsigned seed : {1u, 2u, 3u}) {
        PlayOutStage(difficulty, stage, seed, false);
        // An ASSERT inside PlayOutStage returns only from the helper, so the loop stops here
        // instead of piling up failures from later games.
        if (HasFatalFailure()) return;
      }
}

TEST(ShiftTiles, NeverPullsInTilesABiggerEarlierGameLeftInTheGrid) {
  for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
    for (int stage = 1; stage <= 9; ++stage)
      for (unsigned seed : {4u, 5u}) {
        PlayOutStage(difficulty, stage, seed, true);
        if (HasFatalFailure()) return;
      }
}

TEST(ShiftTiles, StaysInsideTheFieldOnFieldsTooSmallForAMiddleLine) {
  for (int stage = 1; stage <= 9; ++stage)
    for (const auto& [cols, rows] : {std::pair{1, 1}, {1, 3}, {3, 1}, {2, 2}}) {
      Board board = Board::EmptyField(cols, rows);
      board.Set({1, 1}, 1);
      ShiftTiles(board, stage);
      // The single tile must stay inside the field whatever the stage does with it.
      EXPECT_TRUE(testing::RingEmpty(board)) << "stage " << stage << ", " << cols << " x " << rows;
      EXPECT_EQ(testing::CountTiles(board), 1) << "stage " << stage;
    }
}

}  // namespace
}  // namespace quenlow
