// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who plays by ear is told: once per move, in a few words, only what the move
// changed; the time left at its marks; and the hint's cells named as hinted while it shows.

#include <cstdlib>
#include <functional>

#include "tests/flow/FlowFixture.h"
#include "ui/BoardSight.h"

namespace quenlow::testing {
namespace {

const std::string kHowToPlay = "。方向键移动，空格选取";

// b and c sit crosswise in the corner and never link; the d pair in the bottom row is the first
// the scan finds, and an e stands on it, so where the tiles fall down the e takes its place.
const std::vector<std::string> kBoard = {
    "bc.........e", "cb..........", "............", "............",
    "............", "...e........", "..dd........",
};

class FlowSpokenTest : public FlowTest {
 protected:
  // What the screen was told to speak since the log was last cleared.
  std::vector<std::string> Spoken() const {
    std::vector<std::string> spoken;
    for (const std::string& entry : screen.log) {
      if (entry.rfind("announce:", 0) == 0) spoken.push_back(entry.substr(9));
    }
    return spoken;
  }

  void Key(BoardKey key, int times = 1) {
    for (int i = 0; i < times; ++i) flow.KeyPress(key);
  }
  void WalkTo(int x, int y) {
    if (!flow.Cursor().Shown) Key(BoardKey::Right);
    const Cell at = flow.Cursor().Place;
    Key(x < at.X ? BoardKey::Left : BoardKey::Right, std::abs(x - at.X));
    Key(y < at.Y ? BoardKey::Up : BoardKey::Down, std::abs(y - at.Y));
  }
  void KeyCell(int x, int y) {
    WalkTo(x, y);
    Key(BoardKey::Press);
  }

  std::string NameOf(const BoardSight& sight, int x, int y) const {
    return CellNameWithHint(sight, {x, y}, [](const Phrase& p) { return std::string(p.Source); });
  }
};

TEST_F(FlowSpokenTest, EachMoveIsSpokenOnce) {
  struct Case {
    const char* name;
    std::function<void()> before;  // after a new easy game on kBoard
    std::function<void()> move;
    std::vector<std::string> spoken;
  };
  const auto nothing = [] {};
  const Case cases[] = {
      {"a pick by mouse", nothing, [&] { PressCell(3, 7); }, {"已选中"}},
      {"a pick by key", [&] { WalkTo(3, 7); }, [&] { Key(BoardKey::Press); }, {"已选中"}},
      {"an arrow", [&] { WalkTo(3, 7); }, [&] { Key(BoardKey::Left); }, {}},
      {"an empty cell keeps the pick", [&] { PressCell(3, 7); }, [&] { PressCell(6, 3); }, {}},
      {"a second press on another kind",
       [&] { PressCell(3, 7); },
       [&] { PressCell(1, 1); },
       {"已放弃所选"}},
      {"a second press without a path",
       [&] { PressCell(1, 1); },
       [&] { PressCell(2, 2); },
       {"已放弃所选"}},
      {"Escape with a pick", [&] { KeyCell(3, 7); }, [&] { Key(BoardKey::Drop); }, {"已放弃所选"}},
      {"Escape without a pick", [&] { WalkTo(3, 7); }, [&] { Key(BoardKey::Drop); }, {}},
      {"a pair on the first stage, cursor shown",
       [&] { KeyCell(3, 7); },
       [&] { KeyCell(4, 7); },
       {"d 和 d 已消除，得分 50"}},
      {"a pair where the tiles slide, cursor shown",
       [&] {
         SetStage(2);
         KeyCell(3, 7);
       },
       [&] { KeyCell(4, 7); },
       {"d 和 d 已消除，得分 50；光标处：e"}},
      {"a pair where the tiles slide, cursor hidden",
       [&] {
         SetStage(2);
         PressCell(3, 7);
       },
       [&] { PressCell(4, 7); },
       {"d 和 d 已消除，得分 50"}},
      {"remove one pair", nothing, [&] { flow.RemovePairCommand(); }, {"已自动消除一对 d"}},
      {"remove one pair where the tiles slide, cursor shown",
       [&] {
         SetStage(2);
         WalkTo(4, 7);
       },
       [&] { flow.RemovePairCommand(); },
       {"已自动消除一对 d；光标处：e"}},
      {"a hint", nothing, [&] { flow.HintCommand(); }, {"提示：d，第7行第3列；d，第7行第4列"}},
      {"a second hint takes it away",
       [&] { flow.HintCommand(); },
       [&] { flow.HintCommand(); },
       {"提示已取消"}},
      {"a shuffle", nothing, [&] { flow.ShuffleCommand(); }, {"已洗牌"}},
      {"pause", nothing, [&] { flow.PauseCommand(); }, {"暂停"}},
      {"resume", [&] { flow.PauseCommand(); }, [&] { flow.PauseCommand(); }, {"继续"}},
      {"help", nothing, [&] { flow.HelpCommand(); }, {}},
  };
  flow.NewGameCommand(Difficulty::Easy);  // the first game of the run is told how to play
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (flow.Paused()) flow.PauseCommand();
    flow.NewGameCommand(Difficulty::Easy);
    Lay(kBoard);
    c.before();
    screen.log.clear();
    c.move();
    EXPECT_EQ(Spoken(), c.spoken);
    ExpectSound();
  }
}

TEST_F(FlowSpokenTest, WhenThereIsNoPairTheBoxAloneSpeaks) {
  for (void (PlayFlow::*command)() : {&PlayFlow::HintCommand, &PlayFlow::RemovePairCommand}) {
    flow.NewGameCommand(Difficulty::Easy);
    Lay({"bc..........", "cb.........."});
    screen.log.clear();
    (flow.*command)();
    EXPECT_EQ(screen.log.front(), "message:没有可提示的方块");
    EXPECT_EQ(Spoken(), std::vector<std::string>{});
  }
}

TEST_F(FlowSpokenTest, ANewGameOrStageSaysWhereThePlayerIs) {
  // Nothing of a game before the first one: the board is bare and the bar hidden.
  flow.ShuffleCommand();
  flow.PauseCommand();
  flow.PauseCommand();
  screen.log.clear();
  TickTo(0);
  EXPECT_EQ(Spoken(), std::vector<std::string>{});

  screen.log.clear();
  flow.NewGameCommand(Difficulty::Normal);
  EXPECT_EQ(Spoken(), std::vector<std::string>{"普通，第1关：不变化" + kHowToPlay});
  screen.log.clear();
  flow.NewGameCommand(Difficulty::Hard);
  EXPECT_EQ(Spoken(), std::vector<std::string>{"困难，第1关：不变化"});

  // A clear: the pair, the box, then the next stage; after the last stage, the first again.
  for (const auto& [stage, next] :
       {std::pair{1, "困难，第2关：从上到下"}, {9, "困难，第1关：不变化"}}) {
    SetStage(stage);
    Lay({"aa............"});
    screen.log.clear();
    PressCell(1, 1);
    PressCell(2, 1);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"已选中", "a 和 a 已消除，得分 50", next}));
    EXPECT_LT(screen.IndexOf("announce:a 和 a 已消除，得分 50"),
              screen.IndexOf(std::string("announce:") + next));
    SetScore(0);
  }
}

TEST_F(FlowSpokenTest, TheTimeLeftIsSpokenOncePerFallAtEachMark) {
  flow.NewGameCommand(Difficulty::Easy);
  Lay({"aa..........", "bb..........", "cc.........."});
  std::vector<std::string> heard;  // the bar's value and colour when each was spoken
  const auto tickTo = [&](int value) {
    while (probe.GaugeValue() > value) {
      screen.log.clear();
      flow.Tick();
      const bool red = screen.gaugeColour == GaugeColour::Red;
      for (const std::string& text : Spoken())
        heard.push_back(std::to_string(screen.gauge) + (red ? " red " : " ") + text);
    }
  };
  tickTo(50);
  PressCell(1, 1);  // the time bonus lifts the bar over 50 again
  PressCell(2, 1);
  ASSERT_EQ(probe.GaugeValue(), 51);
  tickTo(24);
  PressCell(1, 2);  // back to 25: not over the mark, so no second fall
  PressCell(2, 2);
  ASSERT_EQ(probe.GaugeValue(), 25);
  tickTo(0);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"75 剩余时间 75%", "50 剩余时间 50%", "50 剩余时间 50%",
                                      "25 剩余时间 25%", "10 red 剩余时间 10%"}));

  heard.clear();
  flow.NewGameCommand(Difficulty::Easy);
  tickTo(75);
  EXPECT_EQ(heard, std::vector<std::string>{"75 剩余时间 75%"});
}

TEST_F(FlowSpokenTest, HintedCellsSaySoUntilTheHintGoes) {
  struct Case {
    const char* name;
    std::function<void()> away;
  };
  const Case cases[] = {
      {"a second hint", [&] { flow.HintCommand(); }},
      {"a shuffle", [&] { flow.ShuffleCommand(); }},
      {"the pair taken",
       [&] {
         PressCell(3, 7);
         PressCell(4, 7);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flow.NewGameCommand(Difficulty::Easy);
    Lay(kBoard);
    const BoardSight plain = SightOf(game, flow);
    flow.HintCommand();
    const BoardSight hinted = SightOf(game, flow);
    EXPECT_EQ(NameOf(hinted, 3, 7), "d，提示");
    EXPECT_EQ(NameOf(hinted, 4, 7), "d，提示");
    EXPECT_EQ(NameOf(hinted, 4, 6), "e");
    EXPECT_EQ(NameOf(hinted, 5, 7), "空");
    EXPECT_EQ(CompareSights(plain, hinted).Renamed, (std::vector<Cell>{{3, 7}, {4, 7}}));

    c.away();
    const BoardSight gone = SightOf(game, flow);
    for (int y = 1; y <= gone.Rows; ++y) {
      for (int x = 1; x <= gone.Cols; ++x) {
        EXPECT_EQ(NameOf(gone, x, y).find("提示"), std::string::npos) << x << "," << y;
      }
    }
  }

  // While paused a hinted cell shows nothing, as every cell.
  flow.HintCommand();
  flow.PauseCommand();
  EXPECT_EQ(NameOf(SightOf(game, flow), 3, 7), "");
}

}  // namespace
}  // namespace quenlow::testing
