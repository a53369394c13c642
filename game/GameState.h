// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state of the rules: the difficulty and what it plays with, the stage, the score and the
// tiles still on the board. Nothing here knows about pixels or the player's pick.

#include <cstdint>

#include "game/Board.h"

namespace quenlow {

// None until the first game starts.
enum class Difficulty : std::int32_t { None = 0, Easy = 1, Normal = 2, Hard = 3 };

// What a difficulty plays with.
struct Preset {
  int Cols = 0;
  int Rows = 0;
  int Kinds = 0;       // the deal hands out the letters 1..Kinds in turn
  int TimeBonus = 0;   // units of the time bar a pair taken by the player gives back
  int PauseMs = 0;     // how long the player's pair stays on show before it goes
  int PairPoints = 0;  // the points a pair taken by the player scores
};

constexpr Preset PresetOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return {12, 7, 21, 1, 500, 50};
    case Difficulty::Normal:
      return {13, 8, 26, 1, 500, 50};
    case Difficulty::Hard:
      return {14, 9, 21, 1, 500, 50};
    case Difficulty::None:
      break;
  }
  return {};  // no field before the first game
}

struct GameState {
  quenlow::Difficulty Difficulty = quenlow::Difficulty::None;
  std::int32_t Stage = 0;
  std::int32_t Score = 0;
  std::int32_t Remaining = 0;  // tiles on the board
};

}  // namespace quenlow
