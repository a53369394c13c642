// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the game's own values read in a failed test's message.

#include <ostream>

#include "game/GameState.h"
#include "game/Link.h"

namespace quenlow {

inline std::ostream& operator<<(std::ostream& out, Difficulty difficulty) {
  return out << "difficulty " << static_cast<int>(difficulty);
}

inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "(" << cell.X << ", " << cell.Y << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Link& link) {
  return out << "shape " << static_cast<int>(link.Shape) << " via " << link.Corner1 << " and "
             << link.Corner2;
}

inline std::ostream& operator<<(std::ostream& out, const CellPair& pair) {
  return out << "from " << pair.From << " to " << pair.To;
}

}  // namespace quenlow
