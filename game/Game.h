// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game under way: the state of the rules and the board, and the moves that change them
// (start, deal, take a pair, shift, next stage, shuffle). The rules themselves (the link
// finder, the pair scan, the shifting) are functions over a board of their own.

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Link.h"
#include "game/PairScan.h"
#include "game/Random.h"
#include "game/Shift.h"

namespace quenlow {

namespace testing {
class GameSetup;
}

class Game {
 public:
  // No game yet: an empty board and a zero state until the first preset.
  explicit Game(RandomSource& random) : random_(&random) {}

  const GameState& State() const { return state_; }
  const quenlow::Board& Board() const { return board_; }
  // What the current difficulty plays with (an empty field before the first game).
  Preset Rules() const { return PresetOf(state_.Difficulty); }

  // A new game of the difficulty at stage 1 with no score; the board is dealt separately.
  void ApplyPreset(Difficulty difficulty);
  // Fills the field with the preset's kinds in turn and mixes them.
  void DealTiles() { DealTiles(Rules().Kinds); }
  void DealTiles(int kinds);

  // Empties both cells of the pair, counts its tiles off and adds the points to the score.
  void TakePair(const CellPair& pair, int points);
  // Closes the gaps as the stage's rule asks.
  void ShiftTiles() { quenlow::ShiftTiles(board_, state_.Stage); }
  // The stage after a cleared one (9 is followed by 1), with a fresh deal.
  void NextStage();
  // The board part of the shuffle: re-seed, then exchange occupied cells only.
  void ShuffleBoard();

 private:
  // The rules' tests take a game up at the point of play they need.
  friend class testing::GameSetup;

  RandomSource* random_;  // never null; a pointer so that a game can be copied and assigned
  GameState state_;
  quenlow::Board board_;
};

}  // namespace quenlow
