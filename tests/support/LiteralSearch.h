// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The link search and the pair scan written out step by step as the rules state them, with
// none of the engine's shortcuts: the yardstick the engine's own FindLink and pair scan are
// checked and measured against.

#include <optional>

#include "game/Link.h"

namespace quenlow::testing {

// The nine steps in their order: the same kind, not the same cell, straight, one corner on
// From's row, one corner on its column, then a middle column leftwards and rightwards from
// To's, then a middle row upwards and downwards from From's. Unlike FindLink it also links
// from an empty From.
std::optional<Link> LiteralFindLink(const Board& board, const CellPair& ends);

// Every ordered pair of field cells, From column by column, then To likewise.
std::optional<LinkedPair> LiteralScan(const Board& board);

}  // namespace quenlow::testing
