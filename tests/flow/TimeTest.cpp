// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The time bar: ticks and their colours, time-up with the record check and the name
// entry, saving the record, and ticks that run inside modal boxes.

#include "tests/flow/FlowFixture.h"

namespace quenlow::testing {
namespace {

using FlowTimeTest = FlowTest;

const char* const kTimeUp = "message:时间到了！";
// The name the player types, and how the score file keeps it (code page 936).
const std::string kPlayer = "玩家";
// The same name as kPlayer, as it appears byte for byte in the file, line ending included.
const std::string kPlayerInFile = "name=\xcd\xe6\xbc\xd2\r\n";

// Gives the records in memory these values, as a start with a score file would, and leaves
// the score file missing.
void HoldRecords(Records& records, const std::array<Record, 3>& held) {
  {
    // A second Records on the same path writes one entry per difficulty. The inner scope ends its
    // life before records reloads from the file.
    Records writer({records.Path()});
    for (int d = 1; d <= 3; ++d) writer.SaveRecord(d, held[static_cast<std::size_t>(d - 1)]);
  }
  records.LoadRecords();
  // With the file gone, a later save has to create it. The tests use this to tell whether any save
  // happened.
  std::filesystem::remove(records.Path());
}

// Runs ticks for as long as the timer runs (a tick can end the game inside the box).
void TickUntilStopped(PlayFlow& flow, const FakeScreen& screen) {
  // The guard caps a run at 200 ticks. A tick lowers the bar by one from 100, so a game that is
  // ending stops well before the cap.
  for (int guard = 0; screen.timerRunning && guard < 200; ++guard) flow.Tick();
}

TEST_F(FlowTimeTest, TickColours) {
  struct Case {
    int from, to;
    GaugeColour colour;
  };
  // Each case ticks across a colour boundary. At 50 the bar is still green and at 49 it is yellow;
  // at 11 it is still yellow and at 10 it is red.
  const Case cases[] = {
      {100, 99, GaugeColour::Green}, {51, 50, GaugeColour::Green}, {50, 49, GaugeColour::Yellow},
      {12, 11, GaugeColour::Yellow}, {11, 10, GaugeColour::Red},   {2, 1, GaugeColour::Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    flow.NewGameCommand(Difficulty::Easy);
    TickTo(c.from);
    flow.Tick();
    EXPECT_EQ(probe.GaugeValue(), c.to);
    EXPECT_EQ(screen.gauge, c.to);
    EXPECT_EQ(probe.GaugeColour(), c.colour);
    EXPECT_EQ(screen.gaugeColour, c.colour);
    EXPECT_EQ(screen.Boxes(), 0);
  }
}

TEST_F(FlowTimeTest, TheLastTickEndsTheGame) {
  flow.NewGameCommand(Difficulty::Easy);
  PressCell(1, 1);
  TickTo(1);
  screen.log.clear();
  flow.Tick();
  // The timer stops first and the board is disabled next, both before the time-up message.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"timer:off", "board:off", kTimeUp}));
  EXPECT_EQ(probe.GaugeColour(), GaugeColour::Red);
  EXPECT_FALSE(probe.BoardEnabled());

  // The last board stays, and presses on it are ignored.
  const auto pixels = Pixels();
  PressCell(2, 1);
  PressCell(5, 5);
  EXPECT_EQ(Pixels(), pixels);
  // The pick made before time ran out stays, and the later presses leave its count at 1.
  EXPECT_EQ(probe.CurrentPick().Count, 1);
  EXPECT_TRUE(screen.scoreVisible);

  // A new game: full bar, still red until its first tick; the board takes presses again.
  flow.NewGameCommand(Difficulty::Normal);
  EXPECT_EQ(probe.GaugeValue(), 100);
  // The colour shown is left over from the lost game until the first tick of the new one.
  EXPECT_EQ(screen.gaugeColour, GaugeColour::Red);
  EXPECT_TRUE(screen.boardEnabled);
  EXPECT_EQ(probe.CurrentPick().Count, 0);
  flow.Tick();
  EXPECT_EQ(screen.gaugeColour, GaugeColour::Green);
  PressCell(1, 1);
  EXPECT_EQ(probe.CurrentPick().Count, 1);
  ExpectSound();
}

TEST_F(FlowTimeTest, ResumingAfterTimeUpEndsTheGameAgainWithoutANewRecord) {
  flow.NewGameCommand(Difficulty::Easy);
  SetScore(150);
  screen.names = {kPlayer};
  TickTo(0);
  ASSERT_EQ(records.Best(1).Score, 150);
  // Pausing and resuming restarts the timer even though the bar is at 0.
  flow.PauseCommand();
  flow.PauseCommand();
  screen.log.clear();
  flow.Tick();  // from 0 it stays at 0, which is time-up once more
  EXPECT_EQ(screen.log, (std::vector<std::string>{"timer:off", "board:off", kTimeUp}));
  EXPECT_EQ(probe.GaugeValue(), 0);
}

TEST_F(FlowTimeTest, RecordCheckAtTimeUp) {
  struct Case {
    const char* name;
    int bestScore;
    std::string bestName;
    int score;
    bool asks;
    std::deque<std::string> answer;  // empty: the box is cancelled
    std::string newName;
    int newScore;
  };
  // A name is asked for only when the score is strictly above the record. A record of -50 is
  // beaten by 0. A cancelled name box still stores the score, with an empty name.
  const Case cases[] = {
      {"equal to the record", 100, "old", 100, false, {}, "old", 100},
      {"one pair above", 100, "old", 150, true, {kPlayer}, kPlayer, 150},
      {"nought against nought", 0, "", 0, false, {}, "", 0},
      {"below the record", 100, "old", 50, false, {}, "old", 100},
      {"cancelled name", 0, "old", 50, true, {}, "", 50},
      {"negative record", -50, "old", 0, true, {kPlayer}, kPlayer, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the easy record is held; the normal and hard records are empty.
    HoldRecords(records, {{{c.bestName, c.bestScore}, {}, {}}});
    flow.NewGameCommand(Difficulty::Easy);
    SetScore(c.score);
    screen.names = c.answer;
    screen.log.clear();
    TickTo(0);

    EXPECT_EQ(screen.Count("name:破纪录|已破简单级纪录,请留尊姓大名"), c.asks ? 1 : 0);
    EXPECT_EQ(screen.Count("leaderboard"), c.asks ? 1 : 0);
    EXPECT_EQ(records.Best(1).Score, c.newScore);
    EXPECT_EQ(records.Best(1).Name, c.newName);
    // The file exists only when a new record was written after HoldRecords removed it.
    EXPECT_EQ(std::filesystem::exists(scorePath), c.asks);
    if (c.asks) {
      Records file({scorePath});
      file.LoadRecords();
      EXPECT_EQ(file.Best(1).Score, c.newScore);
      EXPECT_EQ(file.Best(1).Name, c.newName);
      EXPECT_EQ(ReadFile(scorePath).find(kPlayerInFile) != std::string::npos, c.newName == kPlayer);
    }
  }
}

TEST_F(FlowTimeTest, EachDifficultySavesAndShowsInItsOwnOrder) {
  struct Case {
    int difficulty;
    const char* prompt;
    // True when the score file already holds the new record by the time the leaderboard is shown.
    bool savedBeforeLeaderboard;
  };
  const Case cases[] = {
      {1, "已破简单级纪录,请留尊姓大名", true},
      {2, "已破普通级纪录,请留尊姓大名", false},
      {3, "已破困难级纪录,请留尊姓大名", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    HoldRecords(records, {{{"", 10}, {"", 20}, {"", 30}}});
    flow.NewGameCommand(static_cast<Difficulty>(c.difficulty));
    // The scores are 1050, 1100 and 1150, each above its held record of 10, 20 or 30.
    const int score = 1000 + 50 * c.difficulty;
    SetScore(score);
    screen.names = {kPlayer};
    bool shown = false;
    screen.onLeaderboard = [&] {
      shown = true;
      // The leaderboard always shows the new record from memory.
      EXPECT_EQ(records.Best(c.difficulty).Score, score);
      EXPECT_EQ(records.Best(c.difficulty).Name, kPlayer);
      Records file({scorePath});
      file.LoadRecords();
      EXPECT_EQ(file.Best(c.difficulty).Score, c.savedBeforeLeaderboard ? score : 0);
    };
    TickTo(0);
    screen.onLeaderboard = nullptr;
    ASSERT_TRUE(shown);
    EXPECT_EQ(screen.Count(std::string("name:破纪录|") + c.prompt), 1);

    Records file({scorePath});
    file.LoadRecords();
    for (int d = 1; d <= 3; ++d) {
      // Read back, the file holds the new record for the difficulty just played, while the other
      // difficulties read as 0 with an empty name.
      EXPECT_EQ(file.Best(d).Score, d == c.difficulty ? score : 0) << "difficulty " << d;
      EXPECT_EQ(file.Best(d).Name, d == c.difficulty ? kPlayer : "") << "difficulty " << d;
    }
  }
}

TEST_F(FlowTimeTest, ARefusedSaveIsReportedAndTheGameGoesOn) {
  const std::string content = "[easy]\r\nname=old\r\nscore=10\r\n";
  for (const int d : {1, 2, 3}) {
    SCOPED_TRACE(d);
    // On the first pass the file may not exist yet, so the error is collected instead of thrown.
    // Later passes restore write access that MakeReadOnly removed.
    std::error_code missingAtFirst;
    std::filesystem::permissions(scorePath, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, missingAtFirst);
    std::ofstream(scorePath, std::ios::binary) << content;
    MakeReadOnly(scorePath);
    records.LoadRecords();
    ASSERT_EQ(records.Best(1).Score, 10);
    flow.NewGameCommand(static_cast<Difficulty>(d));
    SetScore(500);
    screen.names = {kPlayer};
    screen.log.clear();
    TickTo(0);

    const std::string error = "error:Unable to write to " + scorePath + ".";
    ASSERT_EQ(screen.Count(error), 1);
    EXPECT_EQ(screen.log.back(), error);
    // After a failed easy save no leaderboard follows. Normal and hard show the leaderboard before
    // saving, so it still appears for them.
    EXPECT_EQ(screen.Count("leaderboard"), d == 1 ? 0 : 1);
    // The refused write leaves the file exactly as it was.
    EXPECT_EQ(ReadFile(scorePath), content);
    // The record lives on in memory for the rest of the run.
    EXPECT_EQ(records.Best(d).Score, 500);
    EXPECT_EQ(records.Best(d).Name, kPlayer);
    ExpectSound();

    // The same score is no record any more; the next game starts as always.
    flow.PauseCommand();
    flow.PauseCommand();
    screen.log.clear();
    // 500 now equals the record in memory, so there is no name box and the log holds only the
    // three time-up entries.
    flow.Tick();
    EXPECT_EQ(screen.log, (std::vector<std::string>{"timer:off", "board:off", kTimeUp}));
    flow.NewGameCommand(Difficulty::Easy);
    EXPECT_TRUE(screen.boardEnabled);
    EXPECT_TRUE(screen.timerRunning);
    ExpectSound();
  }
}

TEST_F(FlowTimeTest, ASaveThatTheDiskFailsKeepsTheOldFileShowsTheErrorAndTheGameGoesOn) {
  using Call = FaultySaveCalls::Call;
  const std::string content = "[easy]\r\nname=old\r\nscore=10\r\n";
  // Each step of the save fails in turn, once with a full disk and once with an input/output
  // error.
  for (const Call call :
       {Call::Open, Call::Write, Call::Fsync, Call::Fchmod, Call::Rename, Call::FsyncFolder}) {
    for (const int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(NameOf(call)) + ", " + std::to_string(error));
      std::ofstream(scorePath, std::ios::binary | std::ios::trunc) << content;
      records.LoadRecords();
      // The fault stays armed until it is cleared by Fail(Call::None, 0) at the end of the pass.
      saveCalls.Fail(call, error);
      flow.NewGameCommand(Difficulty::Easy);
      SetScore(500);
      screen.names = {kPlayer};
      screen.log.clear();
      TickTo(0);

      EXPECT_GE(saveCalls.Fired, 1) << "the fault never fired";
      const std::string errorBox = "error:Unable to write to " + scorePath + ".";
      if (call == Call::FsyncFolder) {
        // The new file is in place before the folder is flushed: the record is saved.
        EXPECT_EQ(screen.Count(errorBox), 0);
        EXPECT_EQ(screen.Count("leaderboard"), 1);
        EXPECT_EQ(ReadFile(scorePath), "[easy]\r\n" + kPlayerInFile + "score=500\r\n");
      } else {
        EXPECT_EQ(screen.Count(errorBox), 1);
        EXPECT_EQ(screen.log.back(), errorBox);
        EXPECT_EQ(ReadFile(scorePath), content);
      }
      // The folder must hold exactly one entry, the score file, whichever step failed.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                              std::filesystem::directory_iterator()),
                1)
          << "a temporary file was left";
      // The record in memory is kept whether or not the file took it.
      EXPECT_EQ(records.Best(1).Score, 500);

      saveCalls.Fail(Call::None, 0);
      flow.NewGameCommand(Difficulty::Easy);
      EXPECT_TRUE(screen.boardEnabled);
      EXPECT_TRUE(screen.timerRunning);
      ExpectSound();
    }
  }
}

TEST_F(FlowTimeTest, ResetReportsWhetherItWentThrough) {
  HoldRecords(records, {{{"a", 10}, {"b", 20}, {"c", 30}}});
  std::ofstream(scorePath, std::ios::binary) << "[easy]\r\nname=a\r\nscore=10\r\n";
  MakeReadOnly(scorePath);
  // The read-only file makes the reset fail. The error is logged and the records in memory keep
  // their values.
  EXPECT_FALSE(flow.ResetRecordsCommand());
  EXPECT_EQ(screen.log.back(), "error:Unable to write to " + scorePath + ".");
  EXPECT_EQ(records.Best(2).Score, 20);
  EXPECT_EQ(records.Best(3).Name, "c");

  std::filesystem::permissions(scorePath, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  screen.log.clear();
  EXPECT_TRUE(flow.ResetRecordsCommand());
  // A reset that succeeds adds nothing to the log.
  EXPECT_TRUE(screen.log.empty());
  for (int d = 1; d <= 3; ++d) {
    EXPECT_EQ(records.Best(d).Score, 0);
    EXPECT_EQ(records.Best(d).Name, "");
  }
}

TEST_F(FlowTimeTest, TimeUpInsideTheStageClearMessage) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay({"aa.........."});
  screen.names = {kPlayer};
  screen.insideBox = [&] {
    // The handler reacts only to the outer stage-clear message. The time-up and name boxes opened
    // from inside it run at depth 2 and are left alone.
    if (screen.boxDepth == 1 && screen.log.back() == "message:恭喜你，过关了！") {
      TickUntilStopped(flow, screen);
    }
  };
  PressCell(1, 1);
  PressCell(2, 1);

  const int clear = screen.IndexOf("message:恭喜你，过关了！");
  ASSERT_GE(clear, 0);
  // After the time left at 75, 50, 25 and 10 %, timer:off and board:off.
  EXPECT_EQ(screen.IndexOf(kTimeUp), clear + 7);
  EXPECT_EQ(screen.Count("name:破纪录|已破简单级纪录,请留尊姓大名"), 1);
  EXPECT_EQ(records.Best(1).Score, 50);
  // The stage clear then went on: the next stage is dealt behind the finished game.
  EXPECT_EQ(State().Stage, 2);
  // 84 is the tile count for easy stage 2, which was dealt after the clear.
  EXPECT_EQ(State().Remaining, 84);
  EXPECT_EQ(screen.levelText, "第2关：从上到下");
  EXPECT_EQ(probe.GaugeValue(), 0);
  EXPECT_FALSE(screen.timerRunning);
  EXPECT_FALSE(screen.boardEnabled);
  PressCell(1, 1);
  EXPECT_EQ(probe.CurrentPick().Count, 0);
  ExpectSound();
}

TEST_F(FlowTimeTest, TimeUpInsideTheShuffleQuestion) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay({"bc..........", "cb..........", "............", "....dd......"});
  // Starting at 1, the first tick inside the question ends the game.
  TickTo(1);
  screen.answers = {true};
  screen.insideBox = [&] {
    if (screen.boxDepth == 1) TickUntilStopped(flow, screen);
  };
  const int reseeds = random.reseeds;
  PressCell(5, 4);
  PressCell(6, 4);

  const int question = screen.IndexOf("question:没有可提示的方块，是否洗牌？");
  ASSERT_GE(question, 0);
  EXPECT_GT(screen.IndexOf(kTimeUp), question);
  EXPECT_EQ(records.Best(1).Score, 50);
  // Yes was answered after time was up, and the shuffles still ran.
  EXPECT_EQ(random.reseeds - reseeds, 3);
  EXPECT_EQ(State().Remaining, 4);
  EXPECT_EQ(probe.CurrentPick().Count, 0);
  EXPECT_FALSE(screen.boardEnabled);
  EXPECT_FALSE(screen.timerRunning);
  ExpectSound();
}

TEST_F(FlowTimeTest, TimeUpInsideTheHelpMessage) {
  flow.NewGameCommand(Difficulty::Hard);
  SetScore(200);
  screen.names = {kPlayer};
  screen.insideBox = [&] {
    // The help box runs the remaining ticks. Time runs out inside it, and the record check with
    // its name box happens there as well.
    if (screen.boxDepth == 1) TickUntilStopped(flow, screen);
  };
  flow.HelpCommand();
  EXPECT_EQ(screen.Count(kTimeUp), 1);
  EXPECT_EQ(screen.Count("name:破纪录|已破困难级纪录,请留尊姓大名"), 1);
  EXPECT_EQ(records.Best(3).Score, 200);
  EXPECT_FALSE(screen.boardEnabled);
  ExpectSound();
}

}  // namespace
}  // namespace quenlow::testing
