// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quenlow {

namespace {

// A score that has run for an absurdly long time sticks at the top instead of wrapping
// round to a negative number.
std::int32_t AddPoints(std::int32_t score, std::int32_t points) {
  const std::int64_t sum = static_cast<std::int64_t>(score) + points;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Presets and dealing

void Game::ApplyPreset(Difficulty difficulty) {
  if (difficulty == Difficulty::None) return;  // no such preset: keep the game as it is
  const Preset p = PresetOf(difficulty);
  state_.Difficulty = difficulty;
  state_.Stage = 1;
  state_.Score = 0;
  state_.Remaining = p.Cols * p.Rows;
  board_.Cols = p.Cols;
  board_.Rows = p.Rows;
}

void Game::DealTiles(int kinds) {
  const int cols = board_.Cols;
  const int rows = board_.Rows;

  // The field and its ring only: a bigger earlier game may leave tiles further out, and
  // At keeps them out of play.
  for (int x = 0; x <= cols + 1; ++x)
    for (int y = 0; y <= rows + 1; ++y) board_.Set({x, y}, 0);

  TileKind k = 0;
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= rows; ++y) {
      ++k;
      board_.Set({x, y}, k);
      if (k == kinds) k = 0;
    }

  random_->Reseed();
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= rows; ++y) {
      const int tx = random_->Draw(cols);
      const int ty = random_->Draw(rows);
      // A source that strays out of range must not move tiles out of the field.
      if (board_.InField({tx, ty})) board_.Swap({x, y}, {tx, ty});
    }
}

// ---------------------------------------------------------------------------------------
// Taking pairs away and clearing stages

void Game::TakePair(const CellPair& pair, int points) {
  board_.Set(pair.From, 0);
  board_.Set(pair.To, 0);
  state_.Remaining -= 2;
  state_.Score = AddPoints(state_.Score, points);
}

void Game::NextStage() {
  state_.Stage = state_.Stage == 9 ? 1 : state_.Stage + 1;
  state_.Remaining = board_.Cols * board_.Rows;
  DealTiles();
}

// ---------------------------------------------------------------------------------------
// Shuffle

void Game::ShuffleBoard() {
  random_->Reseed();
  const int cols = board_.Cols;
  const int rows = board_.Rows;
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= rows; ++y) {
      if (board_.At({x, y}) == 0) continue;
      const int tx = random_->Draw(cols);
      const int ty = random_->Draw(rows);
      const Cell target{tx, ty};
      // Tiles only trade places with tiles, so the occupied cells stay the same.
      if (board_.InField(target) && board_.At(target) != 0) board_.Swap({x, y}, target);
    }
}

}  // namespace quenlow
