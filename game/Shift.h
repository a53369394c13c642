// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the tiles close up after a pair is taken away, stage by stage.

#include "game/Board.h"

namespace quenlow {

// Slides the tiles of the field as the stage's rule asks, so that the gaps a removal left
// close up. Stage 1 keeps the tiles where they are; a stage outside 1..9 has no rule.
void ShiftTiles(Board& board, int stage);

}  // namespace quenlow
