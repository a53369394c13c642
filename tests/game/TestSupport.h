#pragma once
// Small board helpers shared by the engine tests, and the random sources they use.

#include <random>
#include <tuple>
#include <vector>

#include "game/Game.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/Printing.h"
#include "tests/support/SeededRandom.h"

namespace quenlow::testing {

// Empties the whole grid and sets up a field of cols x rows for the given stage.
inline void MakeField(Game& game, int cols, int rows, int stage = 1) {
  game.LayField(cols, rows, stage);
}

// Puts a tile into every grid cell outside the field and its ring, as a bigger earlier
// game would have left them (and more).
inline void LitterBeyondRing(Game& game, TileKind kind) {
  const Board& s = game.Board();
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y)
      if (x > s.Cols + 1 || y > s.Rows + 1) game.SetCell(x, y, kind);
}

inline int CountFieldTiles(const Game& game) {
  int count = 0;
  for (int x = 1; x <= game.Board().Cols; ++x)
    for (int y = 1; y <= game.Board().Rows; ++y) count += game.At(x, y) != 0;
  return count;
}

// Reads the grid directly, so that a tile put into the ring shows even if a rule hid it.
inline bool RingEmpty(const Game& game) {
  const int cols = game.Board().Cols;
  const int rows = game.Board().Rows;
  for (int x = 0; x <= cols + 1; ++x)
    if (game.Board()(x, 0) != 0 || game.Board()(x, rows + 1) != 0) return false;
  for (int y = 0; y <= rows + 1; ++y)
    if (game.Board()(0, y) != 0 || game.Board()(cols + 1, y) != 0) return false;
  return true;
}

}  // namespace quenlow::testing
