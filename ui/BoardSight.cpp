#include "ui/BoardSight.h"

#include "ui/PlayFlow.h"

namespace quenlow {

namespace {

// Said for a cell without a tile (the word for "empty").
constexpr const char* kEmptyCellWord = "空";

}  // namespace

BoardSight SightOf(const Game& game, const PlayFlow& flow) {
  BoardSight sight;
  const Preset rules = game.Rules();
  sight.Level = game.State().Difficulty;
  sight.Cols = rules.Cols;
  sight.Rows = rules.Rows;
  sight.Paused = flow.Paused();
  sight.Kinds.reserve(static_cast<std::size_t>(rules.Cols * rules.Rows));
  for (int y = 1; y <= rules.Rows; ++y)
    for (int x = 1; x <= rules.Cols; ++x) sight.Kinds.push_back(game.At(x, y));
  sight.Pick = flow.PendingPick();
  sight.Cursor = flow.Cursor().Place;
  sight.CursorShown = flow.Cursor().Shown;
  return sight;
}

std::string CellName(const BoardSight& sight, Cell cell) {
  if (sight.Paused || !sight.InField(cell)) return {};
  const TileKind kind = sight.KindAt(cell);
  if (kind >= 1 && kind <= 26) return std::string(1, static_cast<char>('a' + kind - 1));
  return kEmptyCellWord;
}

SightChanges CompareSights(const BoardSight& before, const BoardSight& after) {
  SightChanges changes;
  changes.Reshaped = before.Cols != after.Cols || before.Rows != after.Rows;
  for (int y = 1; y <= after.Rows; ++y) {
    for (int x = 1; x <= after.Cols; ++x) {
      const Cell cell{x, y};
      if (!changes.Reshaped && CellName(before, cell) != CellName(after, cell))
        changes.Renamed.push_back(cell);
      if ((before.Pick == cell) != (after.Pick == cell)) changes.Selected.push_back(cell);
    }
  }
  const bool cameUp = after.CursorShown && !before.CursorShown;
  const bool moved = after.CursorShown && after.Cursor != before.Cursor;
  if (cameUp || moved || (changes.Reshaped && after.CursorShown)) changes.Focus = after.Cursor;
  return changes;
}

}  // namespace quenlow
