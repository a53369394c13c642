// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text in the game's own language, its pieces put in: what the window shows without a
// catalogue, and what the tests compare the flow's texts with.

#include <string>

#include "ui/Texts.h"

namespace quenlow::testing {

inline std::string Chinese(const Text& text) {
  return Render(text, [](const Phrase& phrase) { return std::string(phrase.Source); });
}

}  // namespace quenlow::testing
