// Keyboard play: the cursor over the field, and Space, Return and Escape on the board,
// which take the same road as a mouse press.

#include <utility>

#include "tests/flow/FlowFixture.h"

namespace quenlow::testing {
namespace {

using FlowKeyTest = FlowTest;

void Repeat(PlayFlow& flow, BoardKey key, int times) {
  for (int i = 0; i < times; ++i) flow.KeyPress(key);
}

TEST_F(FlowKeyTest, TheCursorShowsFirstThenMovesAndStopsAtTheEdges) {
  struct Case {
    Difficulty difficulty;
    int cols, rows;
  };
  const Case cases[] = {
      {Difficulty::Easy, 12, 7}, {Difficulty::Normal, 13, 8}, {Difficulty::Hard, 14, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    flow.StartGame(c.difficulty);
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

}  // namespace
}  // namespace quenlow::testing
