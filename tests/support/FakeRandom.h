// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stand-ins for the game's random source that tests use, each with its own name and its
// own behaviour. SeededRandom.h holds the seeded source the benchmarks share.

#include <random>
#include <vector>

#include "game/Game.h"
#include "game/Random.h"

namespace quenlow::testing {

// Chance that the tests can repeat: re-seeding is only counted, and the draws come from
// one seeded engine (or are always the lowest value, when asked).
class CountingRandom final : public RandomSource {
 public:
  void Reseed() override { ++reseeds; }
  int Draw(int n) override {
    if (n < 2 || lowest) return 1;
    return std::uniform_int_distribution<int>(1, n - 1)(engine);
  }

  int reseeds = 0;
  bool lowest = false;
  std::mt19937 engine{20240607u};
};

// Always the same sequence, whatever the seed asked for: a re-seed starts it again.
class RestartingRandom final : public RandomSource {
 public:
  void Reseed() override { state_ = 12345; }
  int Draw(int n) override {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n - 1)) + 1;
  }

 private:
  unsigned state_ = 12345;
};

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

// Catches the board at the re-seed, which a deal makes between the fill and the scatter.
class SnapshotRandom final : public RandomSource {
 public:
  explicit SnapshotRandom(const Game*& game) : game_(game) {}
  void Reseed() override { filled = game_->Board(); }
  int Draw(int) override { return 1; }
  Board filled;

 private:
  const Game*& game_;
};

// Draws outside the range asked for, above and below it in turn.
class OutOfRangeRandom final : public RandomSource {
 public:
  void Reseed() override {}
  int Draw(int n) override { return (++count_ % 2) ? n + 5 : -3; }

 private:
  int count_ = 0;
};

}  // namespace quenlow::testing
