// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flow of play: starting games, picking and removing pairs, the time bar, stage
// clears, the shuffle question, time-up and new records, and the menu commands.
// Every public handler is one event of the window; none lets an exception escape: an
// error ends the handler and is shown in the error box.

#include <exception>
#include <optional>
#include <string>

#include "game/Game.h"
#include "scores/Records.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardLook.h"  // KeyboardCursor
#include "ui/Screen.h"

namespace quenlow {

namespace testing {
class FlowProbe;
}

// The keys the board takes: the four arrows, Space or Return (a press on the cell under
// the cursor), and Escape (drops a pending pick).
enum class BoardKey { Left, Right, Up, Down, Press, Drop };

// The player's pick: the cell of the first press, and how many presses on tiles the pick has
// taken so far (0, 1, or 2 while the second press is being handled).
struct Pick {
  Cell Place;
  int Count = 0;
};

class PlayFlow {
 public:
  PlayFlow(Game& game, Records& records, BoardDrawing& drawing, Screen& screen)
      : game_(game), records_(records), drawing_(drawing), screen_(screen) {}

  // Events of the main window: a press on the board (in picture pixels) and a tick of the
  // timer.
  void BoardPress(int x, int y);
  void Tick();
  // A key on the board, the keyboard's way to the same picks and removals.
  void KeyPress(BoardKey key);

  // Menu commands.
  void NewGameCommand(Difficulty difficulty) {
    Guarded([&] { StartGame(difficulty); });
  }
  void LeaderboardCommand();
  void RemovePairCommand();
  void HintCommand();
  void ShuffleCommand();
  void PauseCommand();
  void HelpCommand();
  void AboutCommand();
  void QuitCommand();
  // The leaderboard's reset button. True when the reset went through, so the leaderboard
  // refills its labels; false when it failed (the error box has been shown and the
  // records in memory are unchanged).
  bool ResetRecordsCommand();

  // What the board's sight reads: the keyboard cursor, the pick, the pause.
  const KeyboardCursor& Cursor() const { return look_.Cursor; }
  // What the board shows over the tiles now; the picture is the board drawn with it.
  const BoardLook& Look() const { return look_; }
  // The first tile of a pick waiting for its second press; nothing otherwise.
  std::optional<Cell> PendingPick() const;
  bool Paused() const { return paused_; }

 private:
  // The flow's tests read its state and run its steps through this fixture.
  friend class testing::FlowProbe;

  // The two ways a pair leaves the board.
  struct RemovalKind {
    quenlow::Mark Mark;   // how the pair is shown while it goes
    bool MarksBothCells;  // else only From: the player's pick (To) is marked already
    bool PlayersPace;     // the preset's pause, time bonus and points, and the score label
    int PauseMs;          // otherwise this pause
    int TimeBonus;        // and this much time, and no points
    bool AsksToShuffle;   // a board left without a pair brings up the shuffle question
  };
  static constexpr RemovalKind kByPlayer{Mark::Pick, false, true, 0, 0, true};
  static constexpr RemovalKind kAutomatic{Mark::Hint, true, false, 200, 1, false};

  // Runs one event handler; an error ends it and is shown in the error box.
  // True when the handler ran to its end.
  template <typename F>
  bool Guarded(F&& handler) {
    try {
      handler();
      return true;
    } catch (const std::exception& error) {
      screen_.ShowError(std::string(error.what()) + ".");
      return false;
    }
  }

  // The steps the events are made of.
  void StartGame(Difficulty difficulty);
  // Takes the first pair the scan finds away, or says there is none and shuffles.
  void RemoveOnePair();
  // Whether any pair on the board can be taken away.
  bool PairLeft() const;
  // Marks the first pair the scan finds, or says there is none.
  void ShowHint();
  void ShuffleTiles();

  // Whether presses and keys count now: not while a pair is being taken away (from inside
  // one of its boxes), not during a pause and not after time-up.
  bool TakesInput() const { return busy_ == 0 && !paused_ && boardEnabled_; }
  // A press on the cell (x, y) of the field, by mouse or by key.
  void PressCell(Cell cell);
  void MoveCursor(int dx, int dy);
  void DropPick();
  // Brings the cursor inside the field of the game on show.
  void KeepCursorInField();
  void HideCursor();

  // Every drawing goes through these, which keep the look in step with the picture.
  void Redraw();
  void MarkCell(Cell cell, Mark mark);
  void ShowLink(const LinkedPair& pair);
  void SetGauge(int value);
  void SetTimer(bool running);
  void SetBoardEnabled(bool enabled);
  void RemovalSequence(const LinkedPair& pair, const RemovalKind& kind);
  void StageClear();
  void TimeUp();

  Game& game_;
  Records& records_;
  BoardDrawing& drawing_;
  Screen& screen_;

  Pick pick_;
  BoardLook look_;
  int gauge_ = 100;
  quenlow::GaugeColour gaugeColour_ = quenlow::GaugeColour::Green;
  bool paused_ = false;
  bool boardEnabled_ = true;
  bool timerRunning_ = false;
  bool played_ = false;  // a game has been started in this run
  int busy_ = 0;         // > 0 while a removal sequence runs
};

}  // namespace quenlow
