// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardSight.h"

#include <utility>

#include "ui/PlayFlow.h"

namespace quenlow {

// Copies the field row by row, rows 1..Rows and columns 1..Cols, so Kinds and Hinted each hold
// Cols * Rows entries in the order KindAt and HintedAt index: cell (x, y) lands at (y - 1) * Cols
// + (x - 1), so on a 10-column field cell (3, 2) is entry 12.
BoardSight SightOf(const Game& game, const PlayFlow& flow) {
  BoardSight sight;
  const Preset rules = game.Rules();
  sight.Level = game.State().Difficulty;
  sight.Cols = rules.Cols;
  sight.Rows = rules.Rows;
  sight.Paused = flow.Paused();
  sight.Kinds.reserve(static_cast<std::size_t>(rules.Cols * rules.Rows));
  sight.Hinted.reserve(static_cast<std::size_t>(rules.Cols * rules.Rows));
  for (int y = 1; y <= rules.Rows; ++y) {
    for (int x = 1; x <= rules.Cols; ++x) {
      sight.Kinds.push_back(game.Board().At({x, y}));
      sight.Hinted.push_back(flow.Look().At({x, y}).Hatched);
    }
  }
  // A pick shows here only while exactly one tile is picked, and the cursor place is copied even
  // while hidden.
  sight.Pick = flow.PendingPick();
  sight.Cursor = flow.Cursor().Place;
  sight.CursorShown = flow.Cursor().Shown;
  return sight;
}

Piece TileWord(TileKind kind) {
  // Kinds 1..26 read as the letters 'a'..'z', so kind 3 reads "c"; any other kind, 0 included,
  // reads as the empty-cell word.
  if (kind >= 1 && kind <= 26) return std::string(1, static_cast<char>('a' + kind - 1));
  return texts::kEmptyCellName;
}

std::string CellName(const BoardSight& sight, Cell cell, const Translate& translate) {
  if (sight.Paused || !sight.InField(cell)) return {};
  return Render(TileWord(sight.KindAt(cell)), translate);
}

std::string CellNameWithHint(const BoardSight& sight, Cell cell, const Translate& translate) {
  std::string name = CellName(sight, cell, translate);
  // An empty name, whether paused or outside the field, stays empty and gets no hint word.
  if (name.empty() || !sight.HintedAt(cell)) return name;
  return Render(Text(texts::kHintedCellName, {std::move(name)}), translate);
}

SightChanges CompareSights(const BoardSight& before, const BoardSight& after) {
  // A name changes in every language when it changes in one.
  const Translate inChinese = [](const Phrase& phrase) { return std::string(phrase.Source); };
  SightChanges changes;
  // When the size differs the whole table is read anew, so names are not compared and Renamed
  // stays empty.
  changes.Reshaped = before.Cols != after.Cols || before.Rows != after.Rows;
  for (int y = 1; y <= after.Rows; ++y) {
    for (int x = 1; x <= after.Cols; ++x) {
      const Cell cell{x, y};
      if (!changes.Reshaped &&
          CellNameWithHint(before, cell, inChinese) != CellNameWithHint(after, cell, inChinese))
        changes.Renamed.push_back(cell);
      // A cell counts when it gains or loses the pick, so a pick moving from A to B lists both;
      // only cells of the new field are visited.
      if ((before.Pick == cell) != (after.Pick == cell)) changes.Selected.push_back(cell);
    }
  }
  const bool cameUp = after.CursorShown && !before.CursorShown;
  const bool moved = after.CursorShown && after.Cursor != before.Cursor;
  // Focus is set when the cursor comes up, moves while shown, or is shown across a reshape; a
  // cursor that hides or stays put sets none.
  if (cameUp || moved || (changes.Reshaped && after.CursorShown)) changes.Focus = after.Cursor;
  return changes;
}

}  // namespace quenlow
