// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board view's 32-bit copy of the board picture, brought up to date one changed rectangle
// at a time: the view paints the copy, never the palette indices themselves.

#include <QImage>

#include "ui/BoardPicture.h"

namespace quenlow {

// Copies the picture's pixels in `area` as their palette colours into `target`, a Format_RGB32
// image of the picture's size, at the same place. The area is clipped to the picture.
void CopyToImage(const BoardPicture& picture, PixelRect area, QImage& target);

}  // namespace quenlow
