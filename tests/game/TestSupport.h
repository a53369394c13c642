#pragma once
// Random sources shared by the engine tests; the board helpers are in tests/support/.

#include <vector>

#include "game/Game.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/Printing.h"
#include "tests/support/SeededRandom.h"

namespace quenlow::testing {

// Always the lowest value a draw may give.
class LowestRandom final : public RandomSource {
 public:
  void Reseed() override { ++reseeds; }
  int Draw(int) override { return 1; }
  int reseeds = 0;
};

// Logs every call: 0 for a re-seed, n for Draw(n). Draws give the highest allowed value.
class RecordingRandom final : public RandomSource {
 public:
  void Reseed() override { calls.push_back(0); }
  int Draw(int n) override {
    calls.push_back(n);
    return n < 2 ? 1 : n - 1;
  }
  std::vector<int> calls;
};

}  // namespace quenlow::testing
