// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile set behind the drawing: the tiles are decoded when the first tile is drawn, not
// before, once for each scale while it lasts, and again when the picture takes a new scale.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "PictureFixture.h"

namespace quenlow::testing {
namespace {

// Tiles of the scale's own size whose pixels depend on the scale: a scale-1 tile stretched
// into a scale-2 cell would not look like them.
TilePictures TilesOfScale(int scale) {
  TilePictures tiles;
  for (int kind = 0; kind < static_cast<int>(tiles.size()); ++kind)
    tiles[static_cast<std::size_t>(kind)] = SyntheticTile(kind + scale, 40 * scale, 50 * scale);
  return tiles;
}

// A filled easy board drawn through a tile set that notes every scale it loads.
struct CountedTiles {
  CountedTiles() { board.FillBoard(); }

  // The first cell, (1, 1), as the picture holds it, against its tile at the picture's scale.
  bool FirstCellShowsItsTile() const {
    const int s = board.picture->Scale();
    const IndexedImage tile =
        TilesOfScale(s)[static_cast<std::size_t>(board.game.Board().At({1, 1}))];
    for (int y = 0; y < 50 * s; ++y) {
      for (int x = 0; x < 40 * s; ++x) {
        if (board.picture->Pixel(80 * s + x, 100 * s + y) != tile.At(x, y)) return false;
      }
    }
    return true;
  }

  std::vector<int> loads;
  TileSet tiles{[this](int scale) {
    loads.push_back(scale);
    return TilesOfScale(scale);
  }};
  DrawingFixture board{1};
  BoardDrawing drawing{board.game, *board.picture, tiles};
};

TEST(TileSet, LoadsWhenTheFirstTileIsDrawnAndAgainAtEachNewScale) {
  CountedTiles t;
  EXPECT_TRUE(t.loads.empty()) << "made with the drawing";
  t.drawing.MarkCell(1, 1, Mark::Pick);
  t.drawing.DrawCursor({2, 2});
  EXPECT_TRUE(t.loads.empty()) << "marks need no tiles";

  t.drawing.DrawBoard();
  EXPECT_EQ(t.loads, std::vector<int>{1});
  EXPECT_TRUE(t.FirstCellShowsItsTile());
  t.drawing.DrawBoard();
  t.drawing.DrawCell(3, 3, BoardLook{});
  EXPECT_EQ(t.loads, std::vector<int>{1}) << "kept while the scale lasts";

  // Moved to a screen at 200 % and back: the board drawn anew takes the tiles of its scale.
  *t.board.picture = BoardPicture(2);
  t.drawing.DrawLook(BoardLook{});
  EXPECT_EQ(t.loads, (std::vector<int>{1, 2}));
  EXPECT_TRUE(t.FirstCellShowsItsTile());
  *t.board.picture = BoardPicture(1);
  t.drawing.DrawBoard();
  EXPECT_EQ(t.loads, (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(t.FirstCellShowsItsTile());
}

TEST(TileSet, NothingIsDecodedForTheEmptyBoardBeforeTheFirstGame) {
  // What the window draws when it moves to a screen of another scale before a game.
  std::vector<int> loads;
  TileSet tiles([&](int scale) {
    loads.push_back(scale);
    return TilesOfScale(scale);
  });
  RestartingRandom random;
  Game game{random};
  BoardPicture picture(2);
  BoardDrawing(game, picture, tiles).DrawLook(BoardLook{});
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(picture.Pixel(1279, 1099), kBlack);
}

TEST(TileSet, ALoadThatFailedIsTriedAgainAtTheNextDrawing) {
  int calls = 0;
  TileSet tiles([&](int scale) {
    if (++calls == 1) throw std::runtime_error("the artwork could not be read");
    return TilesOfScale(scale);
  });
  EXPECT_THROW(tiles.At(1), std::runtime_error);
  EXPECT_EQ(tiles.At(1)[5].Pixels, TilesOfScale(1)[5].Pixels);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace quenlow::testing
