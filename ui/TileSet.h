// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tile pictures the board is drawn with, owned in one place. The drawing asks for them at
// the scale of its picture whenever it draws a tile, so they are decoded when a board is first
// drawn (not while the window opens) and again when the picture takes another scale (the
// window moved to a screen at 200 %); no caller has to remember to load them first.

#include <array>
#include <functional>
#include <optional>

#include "ui/BoardPicture.h"

namespace quenlow {

// The 27 tile pictures by TileKind: 0 the blank cell, k the k-th letter.
using TilePictures = std::array<IndexedImage, 27>;

class TileSet {
 public:
  // Gives the pictures at a scale (1 to 4): the window hands in the artwork's decoder, tests
  // pictures of their own.
  using Loader = std::function<TilePictures(int scale)>;

  explicit TileSet(Loader loader) : loader_(std::move(loader)) {}

  // The pictures at this scale, loaded now if the set holds none at it. Only one scale is
  // kept: a board is drawn at one scale at a time.
  const TilePictures& At(int scale) {
    if (scale != scale_) Load(scale);
    return pictures_;
  }

 private:
  void Load(int scale);

  Loader loader_;
  std::optional<int> scale_;  // of the pictures held; none before the first drawing
  TilePictures pictures_;
};

}  // namespace quenlow
