// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board picture as the window paints it: a 32-bit copy, brought up to date one changed
// rectangle at a time.

#include <QImage>

#include "ui/BoardPicture.h"

namespace quenlow {

// Writes the palette colours of the picture's pixels in `area` into `target`, a Format_RGB32
// image of the picture's size, at the same place. The area is clipped to the picture.
void ConvertRect(const BoardPicture& picture, PixelRect area, QImage& target);

}  // namespace quenlow
