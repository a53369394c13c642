// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random sessions: presses, menu commands and ticks in random order, boxes answered
// at random with ticks (and stray presses) inside them, and a score file that now and
// then refuses writes. What must hold between events is checked after every one.

#include <cstdio>

#include "tests/flow/FlowFixture.h"

namespace quenlow::testing {
namespace {

// Fixture for one long random session per difficulty. Its own engine, dice_, chooses the events,
// so the order of events does not depend on the game's random source. readOnly_ records whether
// the score file has been made read-only.
class FlowSessionTest : public FlowTest, public ::testing::WithParamInterface<int> {
 protected:
  // Returns a uniform value from 0 to below - 1, so below must be at least 1. For example, Roll(6)
  // gives 0 to 5, which indexes the six-entry edge arrays below.
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice_); }
  // Rolls 0 to 29 pass Chance(30), which gives 30 chances in 100.
  bool Chance(int percent) { return Roll(100) < percent; }

  // x runs from -20 to kWidth + 19, so some presses land up to 20 pixels outside the picture on
  // each side. Negative coordinates are included.
  void PressAnywhere() {
    flow.BoardPress(Roll(BoardPicture::kWidth + 40) - 20, Roll(BoardPicture::kHeight + 40) - 20);
  }
  void PressSomeCell() {
    const Board& s = game.Board();
    // A board with no columns has no cell to aim at, so the press goes to a random pixel instead.
    if (s.Cols == 0) return PressAnywhere();
    PressCell(1 + Roll(s.Cols), 1 + Roll(s.Rows));
  }
  // The pixels right on and next to the field's edges.
  void PressAnEdge() {
    // right and bottom are the far edges of the field. Each axis tries the edge pixel itself and
    // one pixel to either side of it, which gives 36 possible presses.
    const BoardLayout s = Layout();
    const int right = s.OriginX + game.Board().Cols * s.CellW;
    const int bottom = s.OriginY + game.Board().Rows * s.CellH;
    const int xs[] = {s.OriginX - 1, s.OriginX, s.OriginX + 1, right - 1, right, right + 1};
    const int ys[] = {s.OriginY - 1, s.OriginY, s.OriginY + 1, bottom - 1, bottom, bottom + 1};
    flow.BoardPress(xs[Roll(6)], ys[Roll(6)]);
  }

  // The flow only receives a tick while the screen's timer runs, as a real timer would behave.
  void Tick() {
    // A stopped timer sends no ticks.
    if (screen.timerRunning) flow.Tick();
  }

  void ToggleWriteProtection() {
    // The toggle is skipped until a save has created the file, so readOnly_ stays in step with the
    // file's real permissions.
    if (!std::filesystem::exists(scorePath)) return;
    readOnly_ = !readOnly_;
    if (readOnly_) {
      MakeReadOnly(scorePath);
    } else {
      std::filesystem::permissions(scorePath, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
  }

  // Every modal box in the session calls this handler. Boxes deeper than two levels return at
  // once, because ticks and presses inside a box can open further boxes. An answer or a name is
  // queued only when none is already waiting, and a box that gets no name sees an empty queue.
  void AnswerBoxesAtRandom() {
    screen.insideBox = [this] {
      if (screen.boxDepth > 2) return;
      if (Chance(30)) {
        for (int n = Roll(120); n > 0; --n) Tick();
      }
      if (Chance(10)) PressSomeCell();
      if (screen.answers.empty()) screen.answers.push_back(Chance(50));
      if (screen.names.empty() && Chance(70))
        screen.names.push_back(Chance(50) ? "\xcd\xe6\xbc\xd2" : "x");
    };
  }

  void PressAPair() {
    const auto pair = FindFirstPair(game.Board());
    // Without a pair, with the board disabled or while paused, a pair press would do nothing
    // useful, so the handler presses a random cell instead.
    if (!pair || !probe.BoardEnabled() || flow.Paused()) return PressSomeCell();
    PressCell(pair->Cells.From.X, pair->Cells.From.Y);
    // The checks also run between the two presses, where only one tile is picked.
    ExpectSound("first of a pair");
    PressCell(pair->Cells.To.X, pair->Cells.To.Y);
  }

  // weight is this event's share of the roll in Pick. run performs the event.
  struct Event {
    int weight;
    const char* name;
    std::function<void()> run;
  };

  // The mix keeps games long enough to clear stages and short enough to run out of time.
  std::vector<Event> Events(int difficulty) {
    // The weights add up to 996, so each kind of new game comes about once in 996 events.
    return {
        {300, "tick", [this] { Tick(); }},
        {35, "a run of ticks",
         [this] {
           for (int n = Roll(10); n > 0; --n) Tick();
         }},
        {80, "press anywhere", [this] { PressAnywhere(); }},
        {150, "press a cell", [this] { PressSomeCell(); }},
        {20, "press an edge", [this] { PressAnEdge(); }},
        {280, "press a pair", [this] { PressAPair(); }},
        {60, "remove one pair", [this] { flow.RemovePairCommand(); }},
        {20, "hint", [this] { flow.HintCommand(); }},
        {15, "shuffle", [this] { flow.ShuffleCommand(); }},
        {8, "pause", [this] { flow.PauseCommand(); }},
        {1, "new game",
         [this, difficulty] { flow.NewGameCommand(static_cast<Difficulty>(difficulty)); }},
        {1, "new game, any difficulty",
         [this] { flow.NewGameCommand(static_cast<Difficulty>(1 + Roll(3))); }},
        {5, "help", [this] { flow.HelpCommand(); }},
        {5, "leaderboard", [this] { flow.LeaderboardCommand(); }},
        {5, "reset", [this] { flow.ResetRecordsCommand(); }},
        {3, "about", [this] { flow.AboutCommand(); }},
        {3, "quit", [this] { flow.QuitCommand(); }},
        {5, "write protection", [this] { ToggleWriteProtection(); }},
    };
  }

  // Walks the list and subtracts each weight until the roll fits. For example, a roll of 320
  // passes "tick" (300), leaves 20, and lands in "a run of ticks" (35). When the total is positive
  // the loop always returns, so events.front() is reached only when every weight is zero.
  const Event& Pick(const std::vector<Event>& events) {
    int total = 0;
    for (const Event& e : events) total += e.weight;
    int roll = Roll(total);
    for (const Event& e : events) {
      if (roll < e.weight) return e;
      roll -= e.weight;
    }
    return events.front();
  }

  std::mt19937 dice_{7919u};
  bool readOnly_ = false;
};

TEST_P(FlowSessionTest, EveryEventLeavesTheGameSound) {
  const int difficulty = GetParam();
  // Both seeds depend on the difficulty, so each instance replays the same session on every run.
  dice_.seed(static_cast<unsigned>(7919 * difficulty));
  random.engine.seed(static_cast<unsigned>(104729 * difficulty));
  AnswerBoxesAtRandom();

  int stageClears = 0;
  int timeUps = 0;
  flow.NewGameCommand(static_cast<Difficulty>(difficulty));
  const std::vector<Event> events = Events(difficulty);
  // resume has weight 0 and is not in events, so Pick never draws it. It runs only through the 5%
  // chance while paused.
  const Event resume{0, "resume", [this] { flow.PauseCommand(); }};
  // The loop stops at the first failure, so a broken state is reported once instead of 4000 times.
  for (int n = 0; n < 4000 && !HasFailure(); ++n) {
    // Pauses are let go again soon, so that most of the session is played.
    const Event& event = flow.Paused() && Chance(5) ? resume : Pick(events);
    // Only the log entries added by this event are counted below.
    const std::size_t logged = screen.log.size();
    event.run();
    ExpectSound("event " + std::to_string(n) + ": " + event.name);
    for (std::size_t i = logged; i < screen.log.size(); ++i) {
      timeUps += screen.log[i] == "message:时间到了！" ? 1 : 0;
      stageClears +=
          screen.log[i] == "message:恭喜你，过关了！" || screen.log[i] == "message:你太厉害了！"
              ? 1
              : 0;
    }
    // What the screen shows follows the flow.
    ASSERT_EQ(screen.timerRunning, probe.TimerRunning());
    ASSERT_EQ(screen.paused, flow.Paused());
    ASSERT_EQ(screen.boardEnabled, probe.BoardEnabled());
    ASSERT_EQ(screen.scoreText, std::to_string(State().Score));
    // levelText must match the stage that the flow holds after every event, including a stage
    // clear or a new game.
    ASSERT_EQ(screen.levelText, Chinese(LevelText(State().Stage)));
  }
  std::printf("%d stage clears, %d time-ups\n", stageClears, timeUps);
  // The session reached the places worth reaching.
  EXPECT_GT(stageClears, 0);
  EXPECT_GT(timeUps, 0);
}

std::string DifficultyName(const ::testing::TestParamInfo<int>& info) {
  // The entry at index 0 is never used, since the parameters are 1, 2 and 3.
  static const char* const kNames[] = {"", "Easy", "Normal", "Hard"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, FlowSessionTest, ::testing::Values(1, 2, 3),
                         DifficultyName);

}  // namespace
}  // namespace quenlow::testing
