// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard cursor on the board drawn with the real artwork: an aqua frame two game pixels
// wide just inside its cell, over the tile and its marks, under a link, at every scale; and a
// colour that no tile, mark or link can make, so that it is never mistaken for anything else.

#include <gtest/gtest.h>

#include "PictureFixture.h"
#include "ui/qt/ArtTiles.h"

namespace quenlow::testing {
namespace {

class CursorPicture : public ::testing::TestWithParam<int> {
 protected:
  CursorPicture() : f(3, LoadTilePictures(GetParam()), GetParam()) { f.FillBoard(); }

  int AquaPixels() const {
    int n = 0;
    for (int y = 0; y < f.picture->Height(); ++y) {
      for (int x = 0; x < f.picture->Width(); ++x) n += f.picture->Pixel(x, y) == kCursorColour;
    }
    return n;
  }
  // Every cell marked, each with its own mix of inversion and hatch, as toggles of the look.
  BoardLook MarkedLook() const {
    BoardLook look;
    look.Clear(f.game.Board().Cols, f.game.Board().Rows);
    for (int x = 1; x <= look.Cols(); ++x) {
      for (int y = 1; y <= look.Rows(); ++y) {
        if ((x + y) % 3 != 0) look.Toggle({x, y}, Mark::Pick);
        if ((x + 2 * y) % 3 != 0) look.Toggle({x, y}, Mark::Hint);
      }
    }
    return look;
  }

  DrawingFixture f;
};

TEST_P(CursorPicture, NoTileMarkOrLinkShowsTheCursorColour) {
  BoardLook look = MarkedLook();
  // A link from the first column round the top ring, over tiles that are still drawn.
  look.Link = LinkOnShow{{1, 1, 14, 1}, {LinkShape::TwoCorners, {1, 0}, {14, 0}}, 1, 1};
  f.drawing.DrawLook(look);
  EXPECT_EQ(AquaPixels(), 0);
}

TEST_P(CursorPicture, TheFrameLiesJustInsideTheCellOverItsMarks) {
  const int s = GetParam();
  BoardLook look = MarkedLook();
  f.drawing.DrawLook(look);
  const BoardPicture under = *f.picture;
  for (const Cell at : {Cell{1, 1}, Cell{7, 5}, Cell{14, 9}}) {
    SCOPED_TRACE(::testing::Message() << "cell " << at.X << "," << at.Y);
    look.Cursor = {at, true};
    f.drawing.DrawLook(look);
    const CellRect r = CellRectangle(f.Layout(), at);
    for (int py = 0; py < f.picture->Height(); ++py) {
      for (int px = 0; px < f.picture->Width(); ++px) {
        const int x = px / s, y = py / s;
        const bool inCell = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        const bool onFrame = inCell && (x < r.Left + kCursorWidth || x >= r.Right - kCursorWidth ||
                                        y < r.Top + kCursorWidth || y >= r.Bottom - kCursorWidth);
        const std::uint8_t expected = onFrame ? kCursorColour : under.Pixel(px, py);
        ASSERT_EQ(f.picture->Pixel(px, py), expected) << px << "," << py;
      }
    }
  }
}

TEST_P(CursorPicture, ALinkRunsOverTheFrame) {
  const int s = GetParam();
  BoardLook look;
  look.Clear(f.game.Board().Cols, f.game.Board().Rows);
  // A straight link between the neighbours (3, 2) and (4, 2), the cursor on the first: the
  // path crosses the frame's right side on the row of the centres.
  look.Link = LinkOnShow{{3, 2, 4, 2}, {LinkShape::Straight, {3, 2}, {4, 2}}, 5, 5};
  look.Cursor = {{3, 2}, true};
  f.drawing.DrawLook(look);
  const CellRect r = CellRectangle(f.Layout(), {3, 2});
  const int cy = CellCentre(f.Layout(), {3, 2}).Y;
  EXPECT_EQ(f.picture->Pixel((r.Right - 1) * s, cy * s), kYellow);
  EXPECT_EQ(f.picture->Pixel((r.Right - 1) * s, r.Top * s), kCursorColour);
}

INSTANTIATE_TEST_SUITE_P(Scales, CursorPicture, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace quenlow::testing
