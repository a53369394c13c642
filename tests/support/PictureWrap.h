// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board picture read in place as an 8-bit indexed QImage, for the tests and the
// benchmarks. The window never paints it this way: it converts what changed into a 32-bit
// copy (ui/qt/PictureCopy.h).

#include <QImage>

#include "art/ArtLoader.h"
#include "ui/BoardPicture.h"

namespace quenlow::testing {

// An 8-bit indexed image with the palette as its colour table that reads the picture's own
// pixels: nothing is copied, so it shows every later drawing as it is made. It must not outlive
// the picture, and must only be read (painting it is reading; asking it for writable bits
// would detach it into a stale copy).
inline QImage WrapPicture(const BoardPicture& picture) {
  // The rows are 640 bytes (times the scale), a multiple of 4: Qt can use them as they are.
  QImage image(picture.Bits(), picture.Width(), picture.Height(), picture.Width(),
               QImage::Format_Indexed8);
  image.setColorTable(art::Palette());
  return image;
}

}  // namespace quenlow::testing
