// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu commands: automatic removal, hint, shuffle, pause, and the plain ones.

#include "tests/flow/FlowFixture.h"

namespace quenlow::testing {
namespace {

using FlowCommandTest = FlowTest;

// Each letter's two copies sit diagonally from each other, a layout these tests treat as holding
// no removable pair.
const std::vector<std::string> kCross = {"bc..........", "cb.........."};

// TickTo(49) leaves the bar at 49, and the removal adds one (49 + 1 = 50). The pair taken is aa,
// not the picked bb, and it earns no score.
TEST_F(FlowCommandTest, AutomaticRemovalTakesTheFirstPairAndKeepsThePick) {
  flow.NewGameCommand(Difficulty::Easy);
  TickTo(49);
  Lay({"aa..........", "............", "..bb........"});
  PressCell(3, 3);
  screen.log.clear();
  bool repainted = false;
  // This runs at the redraw, during the command. The board and the remaining count are already
  // updated, while the picture still shows both tiles marked and the path pixel yellow.
  screen.onRepaint = [&] {
    repainted = true;
    // Hint marks on both cells (still showing their tiles) and the path between them.
    EXPECT_TRUE(ShownHinted(1, 1, 1));
    EXPECT_TRUE(ShownHinted(2, 1, 1));
    EXPECT_EQ(picture.Pixel(120, 125), kYellow);
    EXPECT_EQ(game.Board().At({1, 1}), 0);
    EXPECT_EQ(State().Remaining, 2);
  };
  flow.RemovePairCommand();
  ASSERT_TRUE(repainted);
  screen.onRepaint = nullptr;

  // The 200 wait follows the redraw directly, so the marks stay visible for that long.
  EXPECT_EQ(screen.IndexOf("wait:200"), screen.IndexOf("repaint") + 1);
  EXPECT_EQ(game.Board().At({1, 1}), 0);
  EXPECT_EQ(game.Board().At({2, 1}), 0);
  EXPECT_EQ(State().Remaining, 2);
  EXPECT_EQ(probe.GaugeValue(), 50);
  EXPECT_EQ(probe.GaugeColour(), GaugeColour::Yellow);
  EXPECT_EQ(State().Score, 0);
  for (const auto& entry : screen.log) EXPECT_NE(entry.rfind("score:", 0), 0u) << entry;
  EXPECT_EQ(screen.Boxes(), 0);
  // The pick is still pending, though its mark went with the redraw.
  EXPECT_EQ(probe.CurrentPick().Count, 1);
  EXPECT_TRUE(ShownPlain(3, 3));
  ExpectSound();

  // Completing the player's own pick scores 50 and, as the last pair, advances to stage 2.
  PressCell(4, 3);
  EXPECT_EQ(State().Score, 50);
  EXPECT_EQ(State().Stage, 2);  // that was the last pair
  ExpectSound();
}

// The added point is capped, so a full bar stays at 100.
TEST_F(FlowCommandTest, AutomaticRemovalAtAFullBarStaysAtAHundred) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay({"aa..........", "bb.........."});
  flow.RemovePairCommand();
  EXPECT_EQ(probe.GaugeValue(), 100);
  EXPECT_EQ(State().Remaining, 2);
}

// With no pair, the only log entry is the message. Three reseeds show three shuffles were tried,
// and all four tiles are still on the board.
TEST_F(FlowCommandTest, AutomaticRemovalWithoutAPairShufflesThreeTimes) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay(kCross);
  screen.log.clear();
  const int reseeds = random.reseeds;
  flow.RemovePairCommand();
  EXPECT_EQ(screen.log, std::vector<std::string>{"message:没有可提示的方块"});
  EXPECT_EQ(random.reseeds - reseeds, 3);
  EXPECT_EQ(State().Remaining, 4);
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}})
    EXPECT_NE(game.Board().At({x, y}), 0);
  ExpectSound();
}

// The dd pair is the only removable one. The hint changes nothing but the pixels of its two cells
// and leaves the board untouched.
TEST_F(FlowCommandTest, HintMarksThePairAndASecondHintTakesTheMarksAway) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay({"bc..........", "cb..........", "............", "....dd......"});
  const auto plain = Pixels();
  const auto cells = Field();
  flow.HintCommand();
  EXPECT_EQ(screen.Boxes(), 0);
  EXPECT_TRUE(ShownHinted(5, 4, 4));
  EXPECT_TRUE(ShownHinted(6, 4, 4));
  // Only the two hinted cells changed.
  const CellRect a = CellRectangle(Layout(), {5, 4});
  const CellRect b = CellRectangle(Layout(), {6, 4});
  for (int y = 0; y < BoardPicture::kHeight; ++y) {
    for (int x = 0; x < BoardPicture::kWidth; ++x) {
      // The rectangle spans from the left of the first cell to the right of the second, since the
      // two cells sit side by side in one row.
      const bool inHint = y >= a.Top && y < a.Bottom && x >= a.Left && x < b.Right;
      if (!inHint) {
        // Pixels() is read row by row, 640 per row.
        ASSERT_EQ(picture.Pixel(x, y), plain[static_cast<std::size_t>(y * 640 + x)]);
      }
    }
  }
  EXPECT_EQ(Field(), cells);
  EXPECT_EQ(State().Remaining, 6);

  // A second hint restores the unmarked picture exactly.
  flow.HintCommand();
  EXPECT_EQ(Pixels(), plain);
  EXPECT_EQ(screen.Boxes(), 0);
}

TEST_F(FlowCommandTest, HintWithoutAPairSaysSoAndDrawsNothing) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay(kCross);
  const auto plain = Pixels();
  flow.HintCommand();
  EXPECT_EQ(screen.log.back(), "message:没有可提示的方块");
  EXPECT_EQ(Pixels(), plain);
}

// PairLeft is a pure query: the log, picture, cells, random draws and count all stay as they were.
TEST_F(FlowCommandTest, PairCheckLooksWithoutTouchingAnything) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay(kCross);
  EXPECT_FALSE(probe.PairLeft());
  Lay({"bc..........", "cb..........", "..........aa"});
  screen.log.clear();
  const auto pixels = Pixels();
  const auto cells = Field();
  const int reseeds = random.reseeds;
  EXPECT_TRUE(probe.PairLeft());
  EXPECT_TRUE(screen.log.empty());
  EXPECT_EQ(Pixels(), pixels);
  EXPECT_EQ(Field(), cells);
  EXPECT_EQ(random.reseeds, reseeds);
  EXPECT_EQ(State().Remaining, 6);
}

// Before any game, hint and removal each log the message, while shuffle logs nothing. The picture
// stays black.
TEST_F(FlowCommandTest, SearchCommandsBeforeTheFirstGame) {
  const auto black = Pixels();
  flow.HintCommand();
  flow.RemovePairCommand();
  flow.ShuffleCommand();
  EXPECT_EQ(screen.log,
            (std::vector<std::string>{"message:没有可提示的方块", "message:没有可提示的方块"}));
  EXPECT_FALSE(probe.PairLeft());
  EXPECT_EQ(State().Remaining, 0);
  EXPECT_EQ(Pixels(), black);
  ExpectSound();
}

// Resuming restarts the timer even with no game, so the hidden bar runs down to 0. That stops the
// timer, disables the board and logs the time-up message, without ever showing the bar.
TEST_F(FlowCommandTest, PauseAndResumeBeforeTheFirstGameRunsTheHiddenBarDown) {
  flow.PauseCommand();
  EXPECT_TRUE(flow.Paused());
  EXPECT_TRUE(screen.paused);
  EXPECT_FALSE(screen.timerRunning);
  flow.PauseCommand();
  EXPECT_FALSE(flow.Paused());
  EXPECT_FALSE(screen.paused);
  ASSERT_TRUE(screen.timerRunning);

  TickTo(1);
  EXPECT_EQ(screen.Boxes(), 0);
  flow.Tick();
  EXPECT_EQ(probe.GaugeValue(), 0);
  EXPECT_FALSE(screen.timerRunning);
  EXPECT_FALSE(screen.boardEnabled);
  // No difficulty, so no record check.
  EXPECT_EQ(screen.log.back(), "message:时间到了！");
  EXPECT_EQ(screen.Count("gauge-visible:on"), 0);
  ExpectSound();
}

TEST_F(FlowCommandTest, PauseStopsTheBarAndTheBoard) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay({"aa..........", "bb.........."});
  TickTo(90);
  PressCell(1, 1);
  screen.log.clear();
  flow.PauseCommand();
  // The pause is announced, the cover goes on and the timer stops, in that order.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"announce:暂停", "paused:on", "timer:off"}));

  const auto pixels = Pixels();
  PressCell(2, 1);
  PressCell(1, 2);
  EXPECT_EQ(probe.CurrentPick().Count, 1);
  EXPECT_EQ(State().Remaining, 4);
  EXPECT_EQ(Pixels(), pixels);
  // After pausing, this tick leaves the bar unchanged.
  flow.Tick();  // a tick already on its way when the timer stopped
  EXPECT_EQ(probe.GaugeValue(), 90);

  flow.PauseCommand();
  EXPECT_EQ(screen.log.back(), "timer:on");
  EXPECT_FALSE(screen.paused);
  flow.Tick();
  EXPECT_EQ(probe.GaugeValue(), 89);
  // The pick on (1, 1) survived the pause, so this press removes the aa pair.
  PressCell(2, 1);  // the pick made before the pause completes
  EXPECT_EQ(State().Remaining, 2);
  // The bar and both labels stayed on show throughout.
  EXPECT_EQ(screen.Count("gauge-visible:off"), 0);
  EXPECT_EQ(screen.Count("score-visible:off"), 0);
  ExpectSound();
}

// A new game under the pause stays covered but starts fully: timer running, both labels shown and
// 84 tiles laid. Presses are ignored while covered, yet ticks still lower the bar from 100 to 99.
TEST_F(FlowCommandTest, ANewGameWhilePausedStaysCovered) {
  flow.PauseCommand();
  screen.log.clear();
  flow.NewGameCommand(Difficulty::Easy);
  EXPECT_TRUE(flow.Paused());
  EXPECT_TRUE(screen.paused);
  EXPECT_EQ(screen.Count("paused:off"), 0);
  EXPECT_TRUE(screen.timerRunning);
  EXPECT_TRUE(screen.gaugeVisible);
  EXPECT_TRUE(screen.scoreVisible);
  EXPECT_EQ(screen.levelText, "第1关：不变化");
  EXPECT_EQ(TilesOnField(), 84);

  PressCell(1, 1);
  EXPECT_EQ(probe.CurrentPick().Count, 0);
  flow.Tick();
  EXPECT_EQ(probe.GaugeValue(), 99);  // the covered game runs

  flow.PauseCommand();
  EXPECT_FALSE(screen.paused);
  EXPECT_TRUE(screen.timerRunning);
  PressCell(1, 1);
  EXPECT_EQ(probe.CurrentPick().Count, 1);
  ExpectSound();
}

// Each plain command, reached through a member pointer, logs exactly its own entry. The picture,
// the pending pick and the running timer are left as they were.
TEST_F(FlowCommandTest, PlainCommands) {
  struct Case {
    void (PlayFlow::*command)();
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {&PlayFlow::HelpCommand,
       {"message:"
        "将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。"}},
      {&PlayFlow::LeaderboardCommand, {"leaderboard"}},
      {&PlayFlow::AboutCommand, {"about"}},
      {&PlayFlow::QuitCommand, {"close"}},
  };
  flow.NewGameCommand(Difficulty::Easy);
  PressCell(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log.front());
    screen.log.clear();
    const auto pixels = Pixels();
    (flow.*c.command)();
    EXPECT_EQ(screen.log, c.log);
    EXPECT_EQ(Pixels(), pixels);
    EXPECT_EQ(probe.CurrentPick().Count, 1);
    EXPECT_TRUE(screen.timerRunning);
  }
}

}  // namespace
}  // namespace quenlow::testing
