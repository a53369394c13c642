// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a player who plays by ear is told after a move, as texts of the catalogue. The play flow
// decides when each is said; these only put the words together.

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Link.h"
#include "ui/Texts.h"

namespace quenlow {

// A new game or a new stage: the difficulty and the level text, and at the first game of a run
// how to play.
Text GameSpoken(Difficulty difficulty, int stage, bool firstOfRun);
// A pair the player took: its two tiles and the score it brought the game to.
Text PairTakenSpoken(TileKind first, TileKind second, int score);
// A pair the automatic removal took.
Text PairRemovedSpoken(TileKind kind);
// What was said of a removal, with the tile that has slid under the keyboard cursor.
Text WithTileUnderCursor(Text said, TileKind underCursor);
// The two cells of the hint, each by its tile, row and column, the upper one first.
Text HintSpoken(const Board& board, const CellPair& cells);
Text TimeLeftSpoken(int percent);

// Whether a fall of the time bar from `before` to `after` reaches or passes one of its marks:
// 75, 50, 25 and 10 %, the last where it turns red.
bool ReachesTimeMark(int before, int after);

}  // namespace quenlow
