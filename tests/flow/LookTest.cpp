// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture drawn again from the board and the flow's look is the picture as it stands,
// at every moment of play and at every scale.

#include <random>

#include "tests/flow/FlowFixture.h"

namespace quenlow::testing {
namespace {

class FlowLookTest : public FlowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { picture = BoardPicture(GetParam()); }

  // The first pixel where a fresh picture drawn from the look differs from the live one.
  std::string Redrawn() {
    BoardPicture fresh(picture.Scale());
    BoardDrawing again(game, fresh, tiles);
    again.DrawLook(flow.Look());
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (fresh.Pixel(x, y) != picture.Pixel(x, y)) {
          return "differs at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                 std::to_string(fresh.Pixel(x, y)) + " instead of " +
                 std::to_string(picture.Pixel(x, y));
        }
      }
    }
    return {};
  }

  void Keys(std::initializer_list<BoardKey> keys) {
    for (BoardKey key : keys) flow.KeyPress(key);
  }
};

// Two pairs any cell of which links with its partner, a cross that never links, and room.
const std::vector<std::string> kBoard = {
    "aa..........", "............", "bb......cd..", "........dc..", "......ee....",
};

TEST_P(FlowLookTest, EachStepOfPlayIsRedrawnAsItStands) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay(kBoard);
  screen.answers = {false, false, false};
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"a pick", [&] { PressCell(9, 3); }},
      {"a hint", [&] { flow.HintCommand(); }},
      {"a second hint takes it away", [&] { flow.HintCommand(); }},
      {"a hint over the pick",
       [&] { PressCell(9, 3), PressCell(9, 3), PressCell(1, 1), flow.HintCommand(); }},
      {"the cursor shows", [&] { Keys({BoardKey::Down}); }},
      {"the cursor onto a picked and hinted cell",
       [&] {
         Keys({BoardKey::Right, BoardKey::Left});
       }},
      {"the cursor off it again",
       [&] {
         Keys({BoardKey::Down, BoardKey::Down});
       }},
      {"a shuffle with a pick pending", [&] { flow.ShuffleCommand(); }},
      {"a failed press after it leaves a stray inversion",
       [&] {
         for (const auto& [x, y] : {std::pair{2, 1}, {1, 3}, {2, 3}}) {
           if (game.Board().At({x, y}) != game.Board().At({1, 1})) return PressCell(x, y);
         }
       }},
      {"a pick by key where the cursor stands",
       [&] { Keys({BoardKey::Right}), Keys({BoardKey::Press}); }},
      {"Escape", [&] { Keys({BoardKey::Drop}); }},
      {"a mouse press hides the cursor", [&] { PressCell(9, 4); }},
      {"the cursor back over the pick", [&] { Keys({BoardKey::Up}); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ASSERT_EQ(Redrawn(), "");
    ExpectSound();
  }
}

TEST_P(FlowLookTest, ALinkOnShowIsRedrawnWithTheLettersItJoins) {
  for (const bool byPlayer : {true, false}) {
    SCOPED_TRACE(byPlayer ? "player's pair" : "automatic removal");
    flow.NewGameCommand(Difficulty::Easy);
    Lay({"a...a.......", "............", "......bb...."});
    // The cursor ends on the far end of the link, which the path ends in.
    for (int i = 0; i < 12; ++i) Keys({BoardKey::Left});
    if (byPlayer) Keys({BoardKey::Press});
    Keys({BoardKey::Right, BoardKey::Right, BoardKey::Right, BoardKey::Right});
    ASSERT_EQ(flow.Cursor().Place, (Cell{5, 1}));
    int repaints = 0;
    screen.onRepaint = [&] {
      ++repaints;
      ASSERT_TRUE(flow.Look().Link.has_value());
      EXPECT_EQ(game.Board().At({1, 1}), 0);
      EXPECT_EQ(Redrawn(), "");
    };
    if (byPlayer) {
      flow.KeyPress(BoardKey::Press);
    } else {
      flow.RemovePairCommand();
    }
    screen.onRepaint = nullptr;
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(flow.Look().Link.has_value());
    EXPECT_EQ(Redrawn(), "");
  }
}

// Anything a player may do, in any order: after every event the redraw matches.
TEST_P(FlowLookTest, ARandomSessionIsRedrawnAsItStandsAfterEveryEvent) {
  std::mt19937 engine(99u + static_cast<unsigned>(GetParam()));
  std::uniform_int_distribution<int> percent(0, 99);
  screen.onRepaint = [&] { ASSERT_EQ(Redrawn(), ""); };
  flow.NewGameCommand(Difficulty::Hard);
  for (int i = 0; i < 400; ++i) {
    const int roll = percent(engine);
    const BoardKey keys[] = {BoardKey::Left, BoardKey::Right, BoardKey::Up,
                             BoardKey::Down, BoardKey::Press, BoardKey::Drop};
    if (roll < 55) {
      flow.KeyPress(keys[percent(engine) % 6]);
    } else if (roll < 80) {
      PressCell(1 + percent(engine) % 14, 1 + percent(engine) % 9);
    } else if (roll < 86) {
      flow.HintCommand();
    } else if (roll < 91) {
      flow.ShuffleCommand();
    } else if (roll < 96) {
      flow.RemovePairCommand();
    } else {
      flow.NewGameCommand(static_cast<Difficulty>(1 + percent(engine) % 3));
    }
    screen.answers = {percent(engine) % 2 == 0};
    ASSERT_EQ(Redrawn(), "") << "event " << i;
  }
  ExpectSound();
}

INSTANTIATE_TEST_SUITE_P(Scales, FlowLookTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace quenlow::testing
