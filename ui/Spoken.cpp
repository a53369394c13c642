// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Spoken.h"

#include <string>
#include <utility>

#include "ui/BoardDrawing.h"  // LevelText
#include "ui/BoardSight.h"    // TileWord

namespace quenlow {
namespace {

// The marks from the highest down; ReachesTimeMark answers true as soon as one is crossed, so a
// fall from 80 to 45, which crosses both 75 and 50, is still one true answer.
constexpr int kTimeMarks[] = {75, 50, 25, 10};

// The difficulty as the menu names it; nothing before the first game.
Phrase DifficultyName(Difficulty difficulty) {
  static constexpr Phrase kNames[3] = {texts::kEasyCommand, texts::kNormalCommand,
                                       texts::kHardCommand};
  // The enum's value 1, 2 or 3 picks kNames[0], [1] or [2]; any other value gets the empty phrase
  // in the "Menu" context.
  const int d = static_cast<int>(difficulty);
  if (d < 1 || d > 3) return QUENLOW_TEXT("Menu", "");
  return kNames[d - 1];
}

Text CellSpoken(const Board& board, Cell cell) {
  // The tile's word fills %1, the cell's Y goes in as the row (%2) and its X as the column (%3),
  // as plain numbers that are not translated.
  return Text(texts::kCellSpoken,
              {TileWord(board.At(cell)), std::to_string(cell.Y), std::to_string(cell.X)});
}

}  // namespace

Text GameSpoken(Difficulty difficulty, int stage, bool firstOfRun) {
  // The level text goes in through Nested, so its own stage pieces are rendered and translated
  // along with this text.
  Text game(texts::kGameSpoken, {DifficultyName(difficulty), Nested(LevelText(stage))});
  if (!firstOfRun) return game;
  // The first game's text wraps the plain game text as its %1, so both are said together in one
  // announcement.
  return Text(texts::kFirstGameSpoken, {Nested(std::move(game))});
}

Text PairTakenSpoken(TileKind first, TileKind second, int score) {
  return Text(texts::kPairTakenSpoken, {TileWord(first), TileWord(second), std::to_string(score)});
}

Text PairRemovedSpoken(TileKind kind) {
  return Text(texts::kPairRemovedSpoken, {TileWord(kind)});
}

Text WithTileUnderCursor(Text said, TileKind underCursor) {
  return Text(texts::kUnderCursorSpoken, {Nested(std::move(said)), TileWord(underCursor)});
}

Text HintSpoken(const Board& board, const CellPair& cells) {
  // Orders by row, then column; a cell never comes after itself. For From (X 5, Y 2) and To (X 1,
  // Y 3), From reads first and is spoken first.
  const auto readsFirst = [](Cell a, Cell b) { return a.Y < b.Y || (a.Y == b.Y && a.X <= b.X); };
  const bool inOrder = readsFirst(cells.From, cells.To);
  const Cell upper = inOrder ? cells.From : cells.To;
  const Cell lower = inOrder ? cells.To : cells.From;
  return Text(texts::kHintSpoken,
              {Nested(CellSpoken(board, upper)), Nested(CellSpoken(board, lower))});
}

Text TimeLeftSpoken(int percent) {
  return Text(texts::kTimeLeftSpoken, {std::to_string(percent)});
}

bool ReachesTimeMark(int before, int after) {
  for (const int mark : kTimeMarks) {
    // Strictly above before, at or below after: 76 to 75 reaches 75, but 75 to 70 does not, since
    // 75 was already reached.
    if (before > mark && after <= mark) return true;
  }
  return false;
}

}  // namespace quenlow
