// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TileSet.h"

namespace quenlow {

void TileSet::Load(int scale) {
  // Forgotten first: should the loader throw, the next drawing tries again rather than use
  // pictures of the old scale.
  scale_.reset();
  pictures_ = {};
  if (loader_) pictures_ = loader_(scale);
  scale_ = scale;
}

}  // namespace quenlow
