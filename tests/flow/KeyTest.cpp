// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard play: the cursor over the field, and Space, Return and Escape on the board,
// which take the same road as a mouse press.

#include <cstdlib>
#include <optional>
#include <utility>

#include "tests/flow/FlowFixture.h"

namespace quenlow::testing {
namespace {

void Repeat(PlayFlow& flow, BoardKey key, int times) {
  for (int i = 0; i < times; ++i) flow.KeyPress(key);
}

class FlowKeyTest : public FlowTest {
 protected:
  // Shows the cursor if it is hidden, and walks it to the cell with the arrows.
  void WalkTo(int x, int y) {
    if (!flow.Cursor().Shown) flow.KeyPress(BoardKey::Right);
    const Cell at = flow.Cursor().Place;
    Repeat(flow, x < at.X ? BoardKey::Left : BoardKey::Right, std::abs(x - at.X));
    Repeat(flow, y < at.Y ? BoardKey::Up : BoardKey::Down, std::abs(y - at.Y));
    ASSERT_EQ(flow.Cursor().Place, (Cell{x, y}));
  }
  void KeyCell(int x, int y) {
    WalkTo(x, y);
    flow.KeyPress(BoardKey::Press);
  }
  // Everything but the cursor: what a press by key must leave just as a mouse press does.
  struct Outcome {
    std::vector<std::string> log;
    std::vector<TileKind> field;
    int pickCount;
    Cell pickPlace;
    int score, remaining, stage;
    std::optional<LinkOnShow> link;
    std::vector<CellLook> marks;
    friend bool operator==(const Outcome&, const Outcome&) = default;
  };
  Outcome Now() const {
    std::vector<CellLook> marks;
    for (int x = 1; x <= game.Board().Cols; ++x) {
      for (int y = 1; y <= game.Board().Rows; ++y) marks.push_back(flow.Look().At({x, y}));
    }
    const Pick& p = probe.CurrentPick();
    return {screen.log,        Field(),       p.Count,          p.Place, State().Score,
            State().Remaining, State().Stage, flow.Look().Link, marks};
  }
  // The picture with the cursor's cell drawn as it would be without the cursor.
  std::vector<std::uint8_t> PixelsWithoutCursor() {
    BoardLook look = flow.Look();
    look.Cursor.Shown = false;
    BoardPicture copy = picture;
    BoardDrawing(game, copy, tiles).DrawCell(look.Cursor.Place, look);
    return {copy.Bits(), copy.Bits() + BoardPicture::kWidth * BoardPicture::kHeight};
  }
};

// b and c sit crosswise in the corner, so neither pair can be linked; the d and e pairs can.
const std::vector<std::string> kCrossAndPairs = {
    "bc..........", "cb..........", "............", "....dd......", "............", ".........e.e",
};

TEST_F(FlowKeyTest, TheCursorShowsFirstThenMovesAndStopsAtTheEdges) {
  struct Case {
    Difficulty difficulty;
    int cols, rows;
  };
  const Case cases[] = {
      {Difficulty::Easy, 12, 7}, {Difficulty::Normal, 13, 8}, {Difficulty::Hard, 14, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    flow.NewGameCommand(c.difficulty);
    // Each game of this loop starts where the last one left the cursor: bring it home.
    Repeat(flow, BoardKey::Left, 20);
    Repeat(flow, BoardKey::Up, 20);
    flow.BoardPress(0, 0);  // a press hides it, wherever it is
    ASSERT_FALSE(flow.Cursor().Shown);
    ASSERT_EQ(flow.Cursor().Place, (Cell{1, 1}));

    flow.KeyPress(BoardKey::Right);  // only shows it
    EXPECT_TRUE(flow.Cursor().Shown);
    EXPECT_EQ(flow.Cursor().Place, (Cell{1, 1}));
    flow.KeyPress(BoardKey::Up);  // at the top edge: stays
    flow.KeyPress(BoardKey::Left);
    EXPECT_EQ(flow.Cursor().Place, (Cell{1, 1}));
    flow.KeyPress(BoardKey::Right);
    flow.KeyPress(BoardKey::Down);
    EXPECT_EQ(flow.Cursor().Place, (Cell{2, 2}));
    Repeat(flow, BoardKey::Right, c.cols + 3);
    Repeat(flow, BoardKey::Down, c.rows + 3);
    EXPECT_EQ(flow.Cursor().Place, (Cell{c.cols, c.rows}));
    flow.KeyPress(BoardKey::Left);
    flow.KeyPress(BoardKey::Up);
    EXPECT_EQ(flow.Cursor().Place, (Cell{c.cols - 1, c.rows - 1}));
    ExpectSound();
  }
}

TEST_F(FlowKeyTest, ArrowsBeforeTheFirstGameShowNothing) {
  const auto before = Pixels();
  for (BoardKey key : {BoardKey::Right, BoardKey::Down, BoardKey::Press, BoardKey::Drop}) {
    flow.KeyPress(key);
  }
  EXPECT_FALSE(flow.Cursor().Shown);
  EXPECT_EQ(Pixels(), before);
  EXPECT_TRUE(screen.log.empty());
}

TEST_F(FlowKeyTest, SpaceAndReturnPressTheCellUnderTheCursorAsTheMouseDoes) {
  struct Case {
    const char* name;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {"a tile", {{5, 4}}},
      {"an empty cell", {{3, 3}}},
      {"an empty cell keeps the pick", {{5, 4}, {3, 3}}},
      {"the same tile twice", {{5, 4}, {5, 4}}},
      {"another kind", {{5, 4}, {1, 1}}},
      {"same kind, no path", {{1, 1}, {2, 2}}},
      {"a pair, then a new pick", {{5, 4}, {6, 4}, {10, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome byMouse, byKeys;
    std::vector<std::uint8_t> mousePixels;
    for (const bool keys : {false, true}) {
      flow.NewGameCommand(Difficulty::Easy);
      Lay(kCrossAndPairs);
      if (keys) WalkTo(1, 1);
      screen.log.clear();
      for (const Cell& cell : c.cells) {
        if (keys) {
          KeyCell(cell.X, cell.Y);
        } else {
          PressCell(cell.X, cell.Y);
        }
      }
      (keys ? byKeys : byMouse) = Now();
      if (!keys) mousePixels = Pixels();
      ExpectSound();
    }
    EXPECT_EQ(byKeys, byMouse);
    EXPECT_EQ(PixelsWithoutCursor(), mousePixels);
  }
}

TEST_F(FlowKeyTest, AHiddenCursorTakesNoSpaceAndNoEscape) {
  // A mouse player with a pick pending hits Space and Escape by mistake.
  flow.NewGameCommand(Difficulty::Easy);
  Lay(kCrossAndPairs);
  PressCell(5, 4);
  const auto before = Pixels();
  const Outcome then = Now();
  flow.KeyPress(BoardKey::Press);
  flow.KeyPress(BoardKey::Drop);
  EXPECT_EQ(Now(), then);
  EXPECT_EQ(Pixels(), before);
  EXPECT_FALSE(flow.Cursor().Shown);

  // A mouse press hides a shown cursor and keeps its place: Space is dead again.
  KeyCell(6, 4);  // takes the pair
  ASSERT_EQ(State().Remaining, 6);
  PressCell(1, 1);
  EXPECT_FALSE(flow.Cursor().Shown);
  EXPECT_EQ(flow.Cursor().Place, (Cell{6, 4}));
  flow.KeyPress(BoardKey::Press);
  EXPECT_EQ(flow.PendingPick(), (Cell{1, 1}));
  // The next arrow shows the cursor where it was left.
  flow.KeyPress(BoardKey::Up);
  EXPECT_EQ(flow.Cursor().Place, (Cell{6, 4}));
  EXPECT_TRUE(flow.Cursor().Shown);
}

TEST_F(FlowKeyTest, EscapeDropsThePendingPickAndShowsTheTileAsBefore) {
  struct Case {
    const char* name;
    bool shuffled;  // the redraw of a shuffle has taken the pick's mark away already
  };
  for (const Case& c : {Case{"straight after the pick", false}, Case{"after a shuffle", true}}) {
    SCOPED_TRACE(c.name);
    flow.NewGameCommand(Difficulty::Easy);
    Lay(kCrossAndPairs);
    const auto plain = Pixels();
    KeyCell(5, 4);
    ASSERT_EQ(flow.PendingPick(), (Cell{5, 4}));
    if (c.shuffled) flow.ShuffleCommand();
    flow.KeyPress(BoardKey::Drop);
    EXPECT_FALSE(flow.PendingPick());
    EXPECT_EQ(probe.CurrentPick().Count, 0);
    EXPECT_TRUE(ShownPlain(5, 4));
    EXPECT_FALSE(flow.Look().At({5, 4}).Inverted);
    if (!c.shuffled) {
      EXPECT_EQ(PixelsWithoutCursor(), plain);
    }
    // Nothing pending: Escape does nothing, and the next press picks anew.
    const auto before = Pixels();
    flow.KeyPress(BoardKey::Drop);
    EXPECT_EQ(Pixels(), before);
    flow.KeyPress(BoardKey::Press);
    EXPECT_EQ(flow.PendingPick(), (Cell{5, 4}));
    ExpectSound();
  }
}

TEST_F(FlowKeyTest, AWholeStagePlayedWithKeysOnly) {
  flow.NewGameCommand(Difficulty::Normal);
  Lay({"a...........a", ".b.........b.", "..c.......c..", ".............", "......dd....."});
  WalkTo(13, 8);  // the far corner first: the cursor must stay there through the clear
  for (const auto& [first, second] : {std::pair{Cell{1, 1}, Cell{13, 1}},
                                      {Cell{2, 2}, Cell{12, 2}},
                                      {Cell{3, 3}, Cell{11, 3}},
                                      {Cell{7, 5}, Cell{8, 5}}}) {
    KeyCell(first.X, first.Y);
    KeyCell(second.X, second.Y);
  }
  EXPECT_EQ(screen.Count("message:恭喜你，过关了！"), 1);
  EXPECT_EQ(State().Stage, 2);
  EXPECT_EQ(State().Score, 200);
  EXPECT_EQ(State().Remaining, 104);
  EXPECT_TRUE(flow.Cursor().Shown);
  EXPECT_EQ(flow.Cursor().Place, (Cell{8, 5}));
  ExpectSound();
}

TEST_F(FlowKeyTest, TheCursorKeepsItsStateThroughShufflesAndNewGames) {
  flow.NewGameCommand(Difficulty::Hard);
  WalkTo(14, 9);
  flow.ShuffleCommand();
  EXPECT_EQ(flow.Cursor(), (KeyboardCursor{{14, 9}, true}));
  flow.NewGameCommand(Difficulty::Normal);  // a smaller field brings it inside
  EXPECT_EQ(flow.Cursor(), (KeyboardCursor{{13, 8}, true}));
  flow.NewGameCommand(Difficulty::Easy);
  EXPECT_EQ(flow.Cursor(), (KeyboardCursor{{12, 7}, true}));
  PressCell(3, 3);  // hidden, kept
  flow.NewGameCommand(Difficulty::Hard);
  EXPECT_EQ(flow.Cursor(), (KeyboardCursor{{12, 7}, false}));
  ExpectSound();
}

TEST_F(FlowKeyTest, KeysDoNothingWhereAPressDoesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::function<void(const std::function<void()>& keys)> around;
  };
  const Case cases[] = {
      {"during a pause", kCrossAndPairs,
       [&](const auto& keys) {
         KeyCell(1, 1);
         flow.PauseCommand();
         keys();
         flow.PauseCommand();
       }},
      {"after time-up", kCrossAndPairs,
       [&](const auto& keys) {
         KeyCell(1, 1);
         TickTo(0);
         keys();
       }},
      {"inside the shuffle question of a removal",
       {"bc..........", "cb..........", "............", "....dd......"},
       [&](const auto& keys) {
         screen.insideBox = keys;
         KeyCell(5, 4);
         KeyCell(6, 4);
         screen.insideBox = nullptr;
       }},
      {"inside the stage-clear message",
       {"....dd......"},
       [&](const auto& keys) {
         screen.insideBox = keys;
         KeyCell(5, 1);
         KeyCell(6, 1);
         screen.insideBox = nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flow.NewGameCommand(Difficulty::Easy);
    Lay(c.board);
    int inside = 0;
    c.around([&] {
      ++inside;
      const KeyboardCursor cursor = flow.Cursor();
      const std::optional<Cell> pending = flow.PendingPick();
      const auto pixels = Pixels();
      for (BoardKey key : {BoardKey::Right, BoardKey::Down, BoardKey::Press, BoardKey::Drop,
                           BoardKey::Left, BoardKey::Press}) {
        flow.KeyPress(key);
      }
      EXPECT_EQ(flow.Cursor(), cursor);
      EXPECT_EQ(flow.PendingPick(), pending);
      EXPECT_EQ(Pixels(), pixels);
    });
    EXPECT_EQ(inside, 1);
    ExpectSound();
  }
}

}  // namespace
}  // namespace quenlow::testing
