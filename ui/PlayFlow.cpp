// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PlayFlow.h"

#include <algorithm>
#include <utility>

#include "ui/Spoken.h"

namespace quenlow {
namespace {

constexpr int kGaugeFull = 100;
constexpr int kShufflesOnDeadlock = 3;

// The name box's prompt for a record at easy, normal, hard.
const Phrase kRecordPrompts[3] = {
    texts::kEasyRecordPrompt,
    texts::kNormalRecordPrompt,
    texts::kHardRecordPrompt,
};

// Runs the given action when the scope ends, however it ends.
template <typename F>
class OnExit {
 public:
  explicit OnExit(F action) : action_(std::move(action)) {}
  ~OnExit() { action_(); }
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

 private:
  F action_;
};

GaugeColour ColourFor(int value) {
  if (value >= 50) return GaugeColour::Green;
  if (value > 10) return GaugeColour::Yellow;
  return GaugeColour::Red;
}

}  // namespace

// ---- events -------------------------------------------------------------------------

void PlayFlow::BoardPress(int x, int y) {
  Guarded([&] {
    // A press that comes in while a pair is being taken away (from inside one of its
    // boxes) must not become part of the pick; the pause picture and a finished game
    // take presses too.
    if (!TakesInput()) return;
    HideCursor();

    // The field's first pixel column and row take no presses either.
    const BoardLayout layout = drawing_.Layout();
    const auto cell = PixelToCell(layout, game_.Board().Cols, game_.Board().Rows, {x, y});
    if (!cell || x == layout.OriginX || y == layout.OriginY) return;
    PressCell(*cell);
  });
}

void PlayFlow::KeyPress(BoardKey key) {
  Guarded([&] {
    if (!TakesInput()) return;
    switch (key) {
      case BoardKey::Left:
        return MoveCursor(-1, 0);
      case BoardKey::Right:
        return MoveCursor(1, 0);
      case BoardKey::Up:
        return MoveCursor(0, -1);
      case BoardKey::Down:
        return MoveCursor(0, 1);
      case BoardKey::Press:
        // A stray Space of a mouse player picks nothing.
        if (look_.Cursor.Shown) PressCell(look_.Cursor.Place);
        return;
      case BoardKey::Drop:
        if (look_.Cursor.Shown) DropPick();
        return;
    }
  });
}

void PlayFlow::Tick() {
  Guarded([&] {
    // A tick that was already on its way when the timer was switched off is dropped.
    if (!timerRunning_) return;
    const int before = gauge_;
    const int value = std::clamp(gauge_ - 1, 0, kGaugeFull);
    gaugeColour_ = ColourFor(value);
    SetGauge(value);
    // The bar shows from the first game on.
    if (played_ && ReachesTimeMark(before, value)) screen_.Announce(TimeLeftSpoken(value));
    if (value == 0) TimeUp();
  });
}

// ---- menu commands --------------------------------------------------------------------

void PlayFlow::LeaderboardCommand() {
  Guarded([&] { screen_.ShowLeaderboard(); });
}

void PlayFlow::RemovePairCommand() {
  Guarded([&] { RemoveOnePair(); });
}

void PlayFlow::HintCommand() {
  Guarded([&] { ShowHint(); });
}

void PlayFlow::ShuffleCommand() {
  Guarded([&] {
    ShuffleTiles();
    if (played_) screen_.Announce(texts::kShuffledSpoken);
  });
}

void PlayFlow::PauseCommand() {
  Guarded([&] {
    paused_ = !paused_;
    screen_.Announce(paused_ ? texts::kPauseName : texts::kResumedSpoken);
    screen_.SetPaused(paused_);
    SetTimer(!paused_);
  });
}

void PlayFlow::HelpCommand() {
  Guarded([&] { screen_.ShowMessage(texts::kHelp); });
}

void PlayFlow::AboutCommand() {
  Guarded([&] { screen_.ShowAbout(); });
}

void PlayFlow::QuitCommand() {
  Guarded([&] { screen_.CloseWindow(); });
}

bool PlayFlow::ResetRecordsCommand() {
  return Guarded([&] { records_.ResetRecords(); });
}

// ---- steps ----------------------------------------------------------------------------

std::optional<Cell> PlayFlow::PendingPick() const {
  if (pick_.Count != 1) return std::nullopt;
  return pick_.Place;
}

void PlayFlow::StartGame(Difficulty difficulty) {
  game_.ApplyPreset(difficulty);
  screen_.SetLevelText(LevelText(game_.State().Stage));
  pick_.Count = 0;
  SetBoardEnabled(true);
  SetTimer(true);
  screen_.SetGaugeVisible(true);
  screen_.SetScoreVisible(true);
  screen_.SetScoreText(ScoreText(game_.State().Score));
  SetGauge(kGaugeFull);
  game_.DealTiles();
  KeepCursorInField();
  Redraw();
  screen_.Announce(GameSpoken(difficulty, game_.State().Stage, !played_));
  played_ = true;
}

void PlayFlow::RemoveOnePair() {
  if (const auto pair = FindFirstPair(game_.Board())) {
    RemovalSequence(*pair, kAutomatic);
    return;
  }
  screen_.ShowMessage(texts::kNoPair);
  for (int i = 0; i < kShufflesOnDeadlock; ++i) ShuffleTiles();
}

bool PlayFlow::PairLeft() const {
  return FindFirstPair(game_.Board()).has_value();
}

void PlayFlow::ShowHint() {
  if (const auto pair = FindFirstPair(game_.Board())) {
    MarkCell(pair->Cells.From, Mark::Hint);
    MarkCell(pair->Cells.To, Mark::Hint);
    // A second hint on the same board takes the marks away again.
    const bool shown = look_.At(pair->Cells.From).Hatched;
    screen_.Announce(shown ? HintSpoken(game_.Board(), pair->Cells)
                           : Text(texts::kHintClearedSpoken));
  } else {
    screen_.ShowMessage(texts::kNoPair);
  }
}

void PlayFlow::ShuffleTiles() {
  game_.ShuffleBoard();
  Redraw();
}

// ---- private --------------------------------------------------------------------------

void PlayFlow::PressCell(Cell cell) {
  const bool onTile = game_.Board().At(cell) != 0;

  // Whatever happens below, a completed second press leaves nothing picked.
  OnExit endPick([this] {
    if (pick_.Count >= 2) pick_.Count = 0;
  });

  if (onTile) ++pick_.Count;
  if (pick_.Count == 1 && onTile) {
    MarkCell(cell, Mark::Pick);
    pick_.Place = cell;
    screen_.Announce(texts::kPickedSpoken);
  }
  if (pick_.Count == 2 && onTile) {
    // The path runs from the tile pressed now to the one picked before.
    const CellPair ends{.From = cell, .To = pick_.Place};
    if (const auto link = FindLink(game_.Board(), ends)) {
      RemovalSequence({ends, *link}, kByPlayer);
    } else {
      MarkCell(pick_.Place, Mark::Pick);
      screen_.Announce(texts::kPickDroppedSpoken);
    }
  }
}

void PlayFlow::MoveCursor(int dx, int dy) {
  const Board& board = game_.Board();
  if (board.Cols < 1 || board.Rows < 1) return;  // no game on show: no field to stand on
  KeyboardCursor& cursor = look_.Cursor;
  // The first arrow only shows the cursor where it stands.
  if (!cursor.Shown) {
    cursor.Shown = true;
    drawing_.DrawCursor(cursor.Place);
    return;
  }
  const Cell from = cursor.Place;
  cursor.Place.X = std::clamp(from.X + dx, 1, board.Cols);
  cursor.Place.Y = std::clamp(from.Y + dy, 1, board.Rows);
  if (cursor.Place == from) return;
  drawing_.DrawCell(from, look_);
  drawing_.DrawCursor(cursor.Place);
}

void PlayFlow::HideCursor() {
  if (!look_.Cursor.Shown) return;
  look_.Cursor.Shown = false;
  drawing_.DrawCell(look_.Cursor.Place, look_);
}

// The pick's tile is shown as it was before it was picked, whatever the redraws in between
// did to its mark: Escape never leaves a stray inversion.
void PlayFlow::DropPick() {
  if (pick_.Count != 1) return;
  if (look_.At(pick_.Place).Inverted) MarkCell(pick_.Place, Mark::Pick);
  pick_.Count = 0;
  screen_.Announce(texts::kPickDroppedSpoken);
}

void PlayFlow::KeepCursorInField() {
  const Board& board = game_.Board();
  look_.Cursor.Place.X = std::clamp(look_.Cursor.Place.X, 1, std::max(board.Cols, 1));
  look_.Cursor.Place.Y = std::clamp(look_.Cursor.Place.Y, 1, std::max(board.Rows, 1));
}

void PlayFlow::Redraw() {
  look_.Clear(game_.Board().Cols, game_.Board().Rows);
  drawing_.DrawBoard();
  if (look_.Cursor.Shown) drawing_.DrawCursor(look_.Cursor.Place);
}

void PlayFlow::MarkCell(Cell cell, Mark mark) {
  look_.Toggle(cell, mark);
  drawing_.MarkCell(cell, mark);
  // The frame is drawn over the marks: the mark must not turn it over.
  if (look_.Cursor.Shown && look_.Cursor.Place == cell) drawing_.DrawCursor(cell);
}

void PlayFlow::ShowLink(const LinkedPair& pair) {
  const CellPair& cells = pair.Cells;
  look_.Link =
      LinkOnShow{cells, pair.Link, game_.Board().At(cells.From), game_.Board().At(cells.To)};
  drawing_.DrawLink(cells, pair.Link);
}

void PlayFlow::SetGauge(int value) {
  gauge_ = std::clamp(value, 0, kGaugeFull);
  screen_.SetGauge(gauge_, gaugeColour_);
}

void PlayFlow::SetTimer(bool running) {
  timerRunning_ = running;
  screen_.SetTimerRunning(running);
}

void PlayFlow::SetBoardEnabled(bool enabled) {
  boardEnabled_ = enabled;
  screen_.SetBoardEnabled(enabled);
}

// The pair is shown with its path, taken away, left on show for a moment, and then the
// tiles close up. Input that comes in meanwhile (from inside a box) waits until it is over.
void PlayFlow::RemovalSequence(const LinkedPair& pair, const RemovalKind& kind) {
  ++busy_;
  OnExit notBusy([this] { --busy_; });
  const CellPair& cells = pair.Cells;
  const Preset preset = game_.Rules();
  const int pauseMs = kind.PlayersPace ? preset.PauseMs : kind.PauseMs;
  const int timeBonus = kind.PlayersPace ? preset.TimeBonus : kind.TimeBonus;
  const int points = kind.PlayersPace ? preset.PairPoints : 0;

  MarkCell(cells.From, kind.Mark);
  if (kind.MarksBothCells) MarkCell(cells.To, kind.Mark);
  ShowLink(pair);
  const TileKind first = game_.Board().At(cells.From);
  const TileKind second = game_.Board().At(cells.To);
  game_.TakePair(cells, points);
  screen_.RepaintBoard();
  screen_.Wait(pauseMs);
  SetGauge(gauge_ + timeBonus);
  if (kind.PlayersPace) screen_.SetScoreText(ScoreText(game_.State().Score));
  game_.ShiftTiles();
  Redraw();
  Text said = kind.PlayersPace ? PairTakenSpoken(first, second, game_.State().Score)
                               : PairRemovedSpoken(first);
  // Where the tiles slide, a keyboard player is told what now stands under the cursor.
  if (game_.State().Stage != 1 && look_.Cursor.Shown)
    said = WithTileUnderCursor(std::move(said), game_.Board().At(look_.Cursor.Place));
  screen_.Announce(said);
  const bool cleared = game_.State().Remaining == 0;
  if (kind.AsksToShuffle && !cleared && !PairLeft() &&
      screen_.AskQuestion(texts::kShuffleQuestion)) {
    for (int i = 0; i < kShufflesOnDeadlock; ++i) ShuffleTiles();
  }
  // A shuffle moves tiles only between occupied cells, so the count still holds.
  if (cleared) StageClear();
}

void PlayFlow::StageClear() {
  SetGauge(kGaugeFull);
  screen_.ShowMessage(game_.State().Stage == 9 ? texts::kAllStagesCleared : texts::kStageCleared);
  game_.NextStage();
  screen_.SetLevelText(LevelText(game_.State().Stage));
  KeepCursorInField();
  Redraw();
  screen_.Announce(GameSpoken(game_.State().Difficulty, game_.State().Stage, false));
}

void PlayFlow::TimeUp() {
  const GameState& s = game_.State();
  SetTimer(false);
  SetBoardEnabled(false);
  screen_.ShowMessage(texts::kTimeUp);

  if (s.Difficulty == Difficulty::None) return;
  const int d = static_cast<int>(s.Difficulty);
  if (s.Score <= records_.Best(d).Score) return;
  Record record{screen_.AskName(texts::kRecordTitle, kRecordPrompts[d - 1]), s.Score};
  // Easy writes the file before the leaderboard comes up; the other two show the new record
  // first. A refused write ends the handler here, so for easy the leaderboard stays shut.
  if (s.Difficulty == Difficulty::Easy) {
    records_.SaveRecord(d, std::move(record));
    screen_.ShowLeaderboard();
  } else {
    records_.SaveRecord(d, std::move(record), [&] { screen_.ShowLeaderboard(); });
  }
}

}  // namespace quenlow
