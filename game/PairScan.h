// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pair scan: the first removable pair of a board.

#include <optional>

#include "game/Board.h"
#include "game/Link.h"

namespace quenlow {

// The first removable pair, with the link that joins it: From is the earliest tile, column by
// column from the left and top to bottom within a column, that links to any cell; To is the
// earliest cell in the same order that it links to.
std::optional<LinkedPair> FindFirstPair(const Board& board);

}  // namespace quenlow
