// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rows of palette indices turned into the 32-bit colours the window paints. Only the low four
// bits of an index count, as everywhere in the board picture.

#include <QRgb>

#include <cstdint>

namespace quenlow::palette_rows {

using RowConverter = void (*)(const std::uint8_t* from, QRgb* to, int count);

// Works on every processor: two pixels a table look-up.
void ConvertInPairs(const std::uint8_t* from, QRgb* to, int count);

// Sixteen pixels at a time with the processor's byte shuffle; null when it has none.
RowConverter ShuffleConverter();

// The fastest of the two this processor runs.
RowConverter FastestConverter();

}  // namespace quenlow::palette_rows
