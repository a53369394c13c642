// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board drawing: what DrawBoard, MarkCell and DrawLink leave in the picture, the cell
// geometry, and the two label texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PictureFixture.h"
#include "tests/support/Chinese.h"
#include "tests/support/Printing.h"
#include "tests/support/SlantedLine.h"

namespace quenlow::testing {
namespace {

using Pixels = std::vector<std::uint8_t>;

// Copies the picture's kWidth × kHeight bytes, one per pixel in rows (pixel (x, y) sits at index y
// × kWidth + x), so that a later picture can be compared against it byte by byte.
Pixels Snapshot(const BoardPicture& picture) {
  return Pixels(picture.Bits(), picture.Bits() + BoardPicture::kWidth * BoardPicture::kHeight);
}

// The pixels where two snapshots differ, as "(x, y)" texts, for a readable failure.
std::vector<std::string> Differences(const Pixels& a, const Pixels& b, std::size_t limit = 10) {
  // Walks the indices of a and stops collecting after limit entries, so a badly broken picture
  // yields at most ten positions rather than thousands.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < a.size() && out.size() < limit; ++i) {
    if (a[i] != b[i]) {
      std::ostringstream at;
      // The flat index is split back into column and row; for example index 641 becomes "(1, 1)".
      at << '(' << i % BoardPicture::kWidth << ", " << i / BoardPicture::kWidth << ')';
      out.push_back(at.str());
    }
  }
  return out;
}

// A picture that is nowhere black, so that DrawBoard has to clear it on its own; last drawn with
// the link's wide pen, or with the one-pixel pen of a mark when asked.
void Scribble(DrawingFixture& f, bool endWithMark = false) {
  // The Copy pen with colour 9 over the whole picture leaves no black pixel, so any black found
  // after DrawBoard was put there by DrawBoard itself.
  BoardPicture& p = *f.picture;
  p.Rectangle(0, 0, BoardPicture::kWidth, BoardPicture::kHeight, {PenMode::Copy, 9}, {});
  // A straight link along the top ring row leaves the drawing's pen in its wide link state; the
  // optional hint mark then leaves the one-pixel state instead, so DrawBoard is checked against
  // both leftovers.
  f.drawing.DrawLink({{0, 0}, {15, 0}}, Link{LinkShape::Straight, {0, 0}, {15, 0}});
  if (endWithMark) f.drawing.MarkCell({3, 3}, Mark::Hint);
}

// ---------------------------------------------------------------------------------------------
// DrawBoard

struct FieldCase {
  int Difficulty;
  // Pixel bounds of the field in picture coordinates; with cells 40 wide and 50 high they fix the
  // column and row counts, for example (560 − 80) / 40 = 12 columns and (450 − 100) / 50 = 7 rows
  // for difficulty 1.
  int Left, Top, Right, Bottom;  // the playing field, right and bottom excluded
};
// Lets gtest print a failing parameter by its difficulty alone instead of as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << "difficulty " << c.Difficulty;
}

class DrawBoardTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DrawBoardTest, BlackMarginsAndEveryCellPictureInItsPlace) {
  const FieldCase c = GetParam();
  // The whole check runs twice on a fresh fixture, once after the link pen and once after the mark
  // pen, because the pen state left behind must not leak into the board drawing.
  for (const bool afterMark : {false, true}) {
    DrawingFixture f(c.Difficulty);
    f.FillBoard();
    f.SetCell({2, 3}, 0);  // an emptied cell shows the blank picture
    Scribble(f, afterMark);

    f.drawing.DrawBoard();

    // Rows and Kinds are needed to predict which kind FillBoard put in each cell.
    const int rows = f.game.Board().Rows, kinds = f.game.Rules().Kinds;
    int wrong = 0;
    for (int y = 0; y < BoardPicture::kHeight; ++y) {
      for (int x = 0; x < BoardPicture::kWidth; ++x) {
        std::uint8_t expected = kBlack;
        if (x >= c.Left && x < c.Right && y >= c.Top && y < c.Bottom) {
          // The 1-based cell column and row come from the pixel's offset into the field; for
          // difficulty 1, pixel (125, 160) gives cx = 45 / 40 + 1 = 2 and cy = 60 / 50 + 1 = 2.
          const int cx = (x - c.Left) / 40 + 1, cy = (y - c.Top) / 50 + 1;
          // Repeats the fill order the test expects from FillBoard: cells are counted column by
          // column and cycle through kinds 1 to Kinds. Cell (2, 3) was emptied and must show kind
          // 0, the blank picture.
          const int kind = (cx == 2 && cy == 3) ? 0 : ((cx - 1) * rows + cy - 1) % kinds + 1;
          // The expected colour is the tile's own pixel at the offset inside the cell, so tiles of
          // the native 40 × 50 size are copied unscaled.
          expected =
              f.tiles[static_cast<std::size_t>(kind)].At((x - c.Left) % 40, (y - c.Top) % 50);
        }
        // Every wrong pixel is counted, but only the first five are reported, keeping a failure
        // readable.
        if (f.picture->Pixel(x, y) != expected && ++wrong <= 5) {
          ADD_FAILURE() << (afterMark ? "after a mark" : "after a link") << ": pixel (" << x << ", "
                        << y << ") is " << int{f.picture->Pixel(x, y)} << ", expected "
                        << int{expected};
        }
      }
    }
    // The final count is checked after the scan, so a failing pass still reports how many pixels
    // were wrong in total.
    EXPECT_EQ(wrong, 0) << (afterMark ? "after a mark" : "after a link");
  }
}

// One case per difficulty: 12 × 7 cells from (80, 100), 13 × 8 from (60, 80) and 14 × 9 from (40,
// 60).
INSTANTIATE_TEST_SUITE_P(EachDifficulty, DrawBoardTest,
                         ::testing::Values(FieldCase{1, 80, 100, 560, 450},
                                           FieldCase{2, 60, 80, 580, 480},
                                           FieldCase{3, 40, 60, 600, 510}));

// A board filled at hard size is switched to the easy preset before drawing, so any tile still
// held in the larger board's outer cells would come from the hard fill.
TEST(DrawBoard, TilesBeyondTheFieldOfASmallerGameAreNotDrawn) {
  DrawingFixture f(3);
  f.FillBoard();  // a hard board: columns 13, 14 and rows 8, 9 hold tiles
  f.game.ApplyPreset(Difficulty::Easy);
  f.drawing.DrawBoard();
  // Each probe lies just outside the easy field (right of x 560 or below y 450) but inside the
  // hard field, where a leftover hard-board tile would have been drawn.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{560, 120}, {590, 300}, {100, 460}}) {
    EXPECT_EQ(f.picture->Pixel(x, y), kBlack) << x << ", " << y;
  }
}

// Cells (1, 1) and (2, 1) of an easy board start at x 80 and 120 on row 100, which the loops below
// address directly.
TEST(DrawBoard, PicturesOfAnotherSizeAreScaledToTheCell) {
  TilePictures tiles = SyntheticTiles();
  tiles[1] = SyntheticTile(1, 20, 25);   // half size: each pixel becomes a 2 x 2 block
  tiles[2] = SyntheticTile(2, 80, 100);  // double size: every other pixel is kept
  DrawingFixture f(1, tiles);
  f.SetCell({1, 1}, 1);
  f.SetCell({2, 1}, 2);
  f.drawing.DrawBoard();
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 40; ++x) {
      // A 20 × 25 picture is enlarged by sampling at (x / 2, y / 2), and an 80 × 100 one is
      // reduced by sampling at (2x, 2y); both fill the full 40 × 50 cell.
      ASSERT_EQ(f.picture->Pixel(80 + x, 100 + y), tiles[1].At(x / 2, y / 2)) << x << ", " << y;
      ASSERT_EQ(f.picture->Pixel(120 + x, 100 + y), tiles[2].At(2 * x, 2 * y)) << x << ", " << y;
    }
  }
}

// Five top-row cells each get a picture or kind that cannot be drawn, and each must come out fully
// black.
TEST(DrawBoard, MissingOrBrokenPicturesLeaveTheCellBlack) {
  TilePictures tiles = SyntheticTiles();
  tiles[1] = IndexedImage{};             // not loaded
  tiles[2] = IndexedImage{40, 50, {}};   // a size but no pixels
  tiles[3] = IndexedImage{40, 50, {7}};  // too few pixels
  DrawingFixture f(1, tiles);
  f.FillBoard();
  f.SetCell({1, 1}, 1);
  f.SetCell({2, 1}, 2);
  f.SetCell({3, 1}, 3);
  f.SetCell({4, 1}, 27);  // no such kind
  f.SetCell({5, 1}, -1);
  // Scribbling first makes black a result of DrawBoard, not the state of a new picture.
  Scribble(f);
  f.drawing.DrawBoard();
  for (int cell = 1; cell <= 5; ++cell) {
    // Cell n of the top row starts at x = 80 + (n − 1) × 40, so cell 5 covers x 240 to 279.
    const int left = 80 + (cell - 1) * 40;
    for (int y = 100; y < 150; ++y) {
      for (int x = left; x < left + 40; ++x) ASSERT_EQ(f.picture->Pixel(x, y), kBlack) << cell;
    }
  }
  // Cell (6, 1) keeps its filled tile; pixel (283, 110) is offset (3, 10) inside it, which shows
  // that drawing went on normally after the broken cells.
  EXPECT_EQ(f.picture->Pixel(80 + 5 * 40 + 3, 110),
            f.tiles[static_cast<std::size_t>(f.game.Board().At({6, 1}))].At(3, 10));
}

// ---------------------------------------------------------------------------------------------
// Geometry

struct CellGeometryCase {
  int Difficulty, X, Y;
  // Right and Bottom are exclusive; the centre is Left + 20 and Top + 25.
  CellRect Rect;
  int CentreX, CentreY;
};

// Cells 0 and Cols + 1 or Rows + 1 form the ring around the field, where link paths run; for
// example the easy cell (0, 1) sits one cell width left of the field, at x 40 to 80.
TEST(CellGeometry, RectanglesAndCentresOfFieldAndRingCells) {
  const CellGeometryCase cases[] = {
      {1, 1, 1, {80, 100, 120, 150}, 100, 125},
      {1, 0, 1, {40, 100, 80, 150}, 60, 125},  // ring, left of the field
      {1, 12, 7, {520, 400, 560, 450}, 540, 425},
      {1, 13, 8, {560, 450, 600, 500}, 580, 475},  // ring corner
      {2, 1, 1, {60, 80, 100, 130}, 80, 105},
      {2, 14, 9, {580, 480, 620, 530}, 600, 505},
      {3, 1, 0, {40, 10, 80, 60}, 60, 35},  // ring, above the field
      {3, 15, 10, {600, 510, 640, 560}, 620, 535},
  };
  for (const CellGeometryCase& c : cases) {
    const BoardLayout s = LayoutOf(static_cast<Difficulty>(c.Difficulty));
    const CellRect r = CellRectangle(s, {c.X, c.Y});
    EXPECT_EQ(r, c.Rect) << "difficulty " << c.Difficulty << " cell " << c.X << ", " << c.Y << ": "
                         << r.Left << " " << r.Top << " " << r.Right << " " << r.Bottom;
    const Point centre = CellCentre(s, {c.X, c.Y});
    EXPECT_EQ(centre.X, c.CentreX) << c.Difficulty << ": " << c.X << ", " << c.Y;
    EXPECT_EQ(centre.Y, c.CentreY) << c.Difficulty << ": " << c.X << ", " << c.Y;
  }
}

// A width-4 link pen reaches two pixels before a centre and one after it, so every ring centre
// needs that much room to the picture's edges for a path through it to stay whole.
TEST(CellGeometry, EveryRingCentreLiesInsideThePicture) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    const BoardLayout s = LayoutOf(static_cast<Difficulty>(difficulty));
    const Preset p = PresetOf(static_cast<Difficulty>(difficulty));
    for (int x = 0; x <= p.Cols + 1; ++x) {
      for (int y = 0; y <= p.Rows + 1; ++y) {
        // Field cells are skipped, leaving only the ring, corners included.
        if (x > 0 && x <= p.Cols && y > 0 && y <= p.Rows) continue;
        const auto [px, py] = CellCentre(s, {x, y});
        EXPECT_TRUE(px >= 2 && px + 1 < BoardPicture::kWidth && py >= 2 &&
                    py + 1 < BoardPicture::kHeight)
            << difficulty << ": " << x << ", " << y << " -> " << px << ", " << py;
      }
    }
  }
}

struct PixelCase {
  int Difficulty, X, Y;
  // nullopt stands for a pixel that belongs to no field cell.
  std::optional<Cell> Expected;
};

TEST(PixelToCell, CornerPixelsOfTheFieldAndOfItsCellsAndNothingBeyond) {
  const PixelCase cases[] = {
      {1, 80, 100, Cell{1, 1}},
      {1, 119, 149, Cell{1, 1}},
      {1, 120, 150, Cell{2, 2}},
      {1, 559, 449, Cell{12, 7}},
      {1, 559, 100, Cell{12, 1}},
      {1, 80, 449, Cell{1, 7}},
      {2, 60, 80, Cell{1, 1}},
      {2, 579, 479, Cell{13, 8}},
      {2, 579, 80, Cell{13, 1}},
      {2, 60, 479, Cell{1, 8}},
      {3, 40, 60, Cell{1, 1}},
      {3, 599, 509, Cell{14, 9}},
      {3, 599, 60, Cell{14, 1}},
      {3, 40, 509, Cell{1, 9}},
      // Just outside: the division alone would round the pixels left of and above the
      // field into its first column and row.
      {1, 79, 100, std::nullopt},
      {1, 80, 99, std::nullopt},
      {1, 60, 120, std::nullopt},
      {1, 560, 449, std::nullopt},
      {1, 559, 450, std::nullopt},
      {3, 600, 60, std::nullopt},
      {3, 40, 510, std::nullopt},
      {3, -1000, -1000, std::nullopt},
      {2, 1000000, 80, std::nullopt},
      {1, INT_MIN, INT_MAX, std::nullopt},
      {1, INT_MAX, 200, std::nullopt},
      {1, 200, INT_MIN, std::nullopt},
  };
  for (const PixelCase& c : cases) {
    const Difficulty difficulty = static_cast<Difficulty>(c.Difficulty);
    const Preset p = PresetOf(difficulty);
    // The preset's column and row counts are passed as the field size, together with the layout's
    // offsets.
    EXPECT_EQ(PixelToCell(LayoutOf(difficulty), p.Cols, p.Rows, {c.X, c.Y}), c.Expected)
        << c.Difficulty << ": " << c.X << ", " << c.Y;
  }
  // Before the first game there is no field, and so no cell anywhere.
  EXPECT_EQ(PixelToCell(LayoutOf(Difficulty::None), 0, 0, {0, 0}), std::nullopt);
}

// A round trip: every pixel that CellRectangle gives to a cell must map back to that same cell,
// with no gaps or overlaps at cell borders.
TEST(PixelToCell, EveryPixelOfACellRectangleMapsBackToThatCell) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    const BoardLayout s = LayoutOf(static_cast<Difficulty>(difficulty));
    const Preset p = PresetOf(static_cast<Difficulty>(difficulty));
    for (int cx = 1; cx <= p.Cols; ++cx) {
      for (int cy = 1; cy <= p.Rows; ++cy) {
        const CellRect r = CellRectangle(s, {cx, cy});
        for (int py = r.Top; py < r.Bottom; ++py) {
          for (int px = r.Left; px < r.Right; ++px) {
            const auto cell = PixelToCell(s, p.Cols, p.Rows, {px, py});
            ASSERT_EQ(cell, (Cell{cx, cy})) << difficulty << ": pixel " << px << ", " << py;
          }
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// MarkCell

// The diagonal cross-hatch, by picture pixel (x mod 8, y mod 8).
constexpr const char* kHatch[8] = {
    "X......X", ".X....X.", "..X..X..", "...XX...", "...XX...", "..X..X..", ".X....X.", "X......X",
};
// Looks up picture coordinates modulo 8, not coordinates relative to the cell; only non-negative
// coordinates index kHatch correctly.
bool Hatched(int x, int y) {
  return kHatch[y % 8][x % 8] == 'X';
}

struct MarkedCell {
  int X, Y;
};

// Cell (0, 0) is the ring corner, so inversion is checked outside the field as well.
TEST(MarkCell, PickInvertsEveryPixelOfTheCellAndNothingElse) {
  for (const MarkedCell c : {MarkedCell{1, 1}, MarkedCell{12, 7}, MarkedCell{0, 0}}) {
    DrawingFixture f(1);
    f.FillBoard();
    f.drawing.DrawBoard();
    // After DrawBoard the ring is black; the scribble puts colour there so that an inversion of
    // ring pixels can be seen.
    Scribble(f);  // something to invert in the ring too
    const Pixels before = Snapshot(*f.picture);
    f.drawing.MarkCell({c.X, c.Y}, Mark::Pick);
    const CellRect r = CellRectangle(f.Layout(), {c.X, c.Y});
    for (int y = 0; y < BoardPicture::kHeight; ++y) {
      for (int x = 0; x < BoardPicture::kWidth; ++x) {
        const std::uint8_t old = before[static_cast<std::size_t>(y * BoardPicture::kWidth + x)];
        const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        // Inversion is expected to map colour c to 15 − c, so 0 and 15 swap and 9 becomes 6; every
        // pixel outside the rectangle must be unchanged.
        ASSERT_EQ(f.picture->Pixel(x, y), inside ? 15 - old : old)
            << "cell " << c.X << ", " << c.Y << " pixel " << x << ", " << y;
      }
    }
  }
}

// On a black picture the hint leaves white exactly where the hatch runs inside the cell. The
// two cells lie at different offsets from the 8-pixel grid (rows 100 and 150), so a hatch
// aligned to the cell instead of the picture shows at one of them.
TEST(MarkCell, HintHatchesTheInsideAlignedToThePictureOrigin) {
  for (const MarkedCell c : {MarkedCell{1, 1}, MarkedCell{1, 2}, MarkedCell{3, 5}}) {
    DrawingFixture f(1);
    // No DrawBoard here: the new picture is black, so a hatch pixel inverted to white shows up
    // directly.
    f.drawing.MarkCell({c.X, c.Y}, Mark::Hint);
    const CellRect r = CellRectangle(f.Layout(), {c.X, c.Y});
    for (int y = 0; y < BoardPicture::kHeight; ++y) {
      for (int x = 0; x < BoardPicture::kWidth; ++x) {
        // The hatch stays off the cell's one-pixel outer frame: only x from Left + 1 to Right − 2
        // and y from Top + 1 to Bottom − 2 may change.
        const bool inside = x > r.Left && x < r.Right - 1 && y > r.Top && y < r.Bottom - 1;
        ASSERT_EQ(f.picture->Pixel(x, y), inside && Hatched(x, y) ? kWhite : kBlack)
            << "cell " << c.X << ", " << c.Y << " pixel " << x << ", " << y;
      }
    }
  }
}

TEST(MarkCell, HintInvertsUnderTheHatchAndKeepsTheFrame) {
  DrawingFixture f(2);
  f.FillBoard();
  f.drawing.DrawBoard();
  const Pixels before = Snapshot(*f.picture);
  f.drawing.MarkCell({5, 4}, Mark::Hint);
  const CellRect r = CellRectangle(f.Layout(), {5, 4});
  // The scan reaches one pixel beyond the cell on each side, proving the hint changes nothing
  // around the cell either.
  for (int y = r.Top - 1; y <= r.Bottom; ++y) {
    for (int x = r.Left - 1; x <= r.Right; ++x) {
      const std::uint8_t old = before[static_cast<std::size_t>(y * BoardPicture::kWidth + x)];
      const bool inside = x > r.Left && x < r.Right - 1 && y > r.Top && y < r.Bottom - 1;
      ASSERT_EQ(f.picture->Pixel(x, y), inside && Hatched(x, y) ? 15 - old : old) << x << ", " << y;
    }
  }
}

// Each sequence uses each mark an even number of times, so toggling must return the picture
// exactly to how it was, in any order.
TEST(MarkCell, MarksCombineAndTheSameMarkAgainRestoresThePictureBitForBit) {
  constexpr Mark P = Mark::Pick, H = Mark::Hint;
  const std::vector<std::vector<Mark>> sequences = {
      {P, P}, {H, H}, {P, H, P, H}, {P, H, H, P}, {H, P, P, H}, {H, P, H, P},
  };
  for (const std::vector<Mark>& kinds : sequences) {
    DrawingFixture f(3);
    f.FillBoard();
    f.drawing.DrawBoard();
    const Pixels before = Snapshot(*f.picture);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      f.drawing.MarkCell({7, 5}, kinds[i]);
      // Only the four-mark sequences are checked midway; after their first two steps, in either
      // order, one pick and one hint are both on.
      if (kinds.size() == 4 && i == 1) {
        // Half way through a combined sequence both marks are on: the frame is inverted once,
        // the inside inverted once off the hatch and twice (so as it was) under it.
        const CellRect r = CellRectangle(f.Layout(), {7, 5});
        for (int y = r.Top; y < r.Bottom; ++y) {
          for (int x = r.Left; x < r.Right; ++x) {
            const bool frame = x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
            const std::uint8_t old = before[static_cast<std::size_t>(y * 640 + x)];
            // Pick inverts the whole cell and hint inverts the hatch inside the frame, so hatch
            // pixels are inverted twice and come back to their old value.
            ASSERT_EQ(f.picture->Pixel(x, y), !frame && Hatched(x, y) ? old : 15 - old)
                << "both marks on, pixel " << x << ", " << y;
          }
        }
      }
    }
    // Comparing the lists of differing positions makes a failure name the pixels that did not come
    // back.
    EXPECT_EQ(Differences(Snapshot(*f.picture), before), std::vector<std::string>{})
        << "sequence of " << kinds.size() << " marks starting with "
        << (kinds.front() == P ? "a pick" : "a hint");
  }
}

// ---------------------------------------------------------------------------------------------
// DrawLink

struct Box {
  // Unlike CellRect, all four bounds belong to the box.
  int Left, Top, Right, Bottom;  // inclusive
};

struct LinkCase {
  const char* Name;
  int Difficulty;
  int X1, Y1, X2, Y2;
  // Kind is cast to LinkShape; the corners are the ring or field cells where the path turns, and
  // the straight cases repeat the end cells.
  int Kind, Corner1X, Corner1Y, Corner2X, Corner2Y;
  // The union of these boxes is exactly the yellow area the link must cover.
  std::vector<Box> Yellow;  // every yellow pixel; the rest stays black
};
void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.Name;
}

class DrawLinkTest : public ::testing::TestWithParam<LinkCase> {};

// A width-4 segment along the centre line (x1, y1) - (x2, y2) covers two pixels before and
// one after it across the line, and as much beyond both ends.
Box Segment(int x1, int y1, int x2, int y2) {
  // For example, Segment(100, 125, 140, 125) gives x 98 to 141 and y 123 to 126: four rows across
  // the line and the same margin past both ends.
  return {std::min(x1, x2) - 2, std::min(y1, y2) - 2, std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

TEST_P(DrawLinkTest, DrawsExactlyThePathThroughTheCentres) {
  const LinkCase& c = GetParam();
  DrawingFixture f(c.Difficulty);
  const Link link{
      static_cast<LinkShape>(c.Kind), {c.Corner1X, c.Corner1Y}, {c.Corner2X, c.Corner2Y}};
  f.drawing.DrawLink({{c.X1, c.Y1}, {c.X2, c.Y2}}, link);
  int wrong = 0;
  for (int y = 0; y < BoardPicture::kHeight; ++y) {
    for (int x = 0; x < BoardPicture::kWidth; ++x) {
      bool yellow = false;
      for (const Box& b : c.Yellow) {
        // A pixel is yellow if any box holds it; overlapping boxes at the corners are harmless.
        yellow = yellow || (x >= b.Left && x <= b.Right && y >= b.Top && y <= b.Bottom);
      }
      // Every pixel outside the boxes must stay black, which catches a path drawn through the
      // wrong cells or too wide.
      if (f.picture->Pixel(x, y) != (yellow ? kYellow : kBlack) && ++wrong <= 5) {
        ADD_FAILURE() << c.Name << ": pixel " << x << ", " << y << " is "
                      << int{f.picture->Pixel(x, y)};
      }
    }
  }
  EXPECT_EQ(wrong, 0) << c.Name;
}

// Each box pair meets at a shared centre, for example (220, 75) for the ring corner above easy
// cell 4, where 60 + 40 × 4 = 220 and 75 + 50 × 0 = 75.
INSTANTIATE_TEST_SUITE_P(
    Paths, DrawLinkTest,
    ::testing::Values(
        // Easy centres: (60 + 40 x, 75 + 50 y); hard: (20 + 40 x, 35 + 50 y).
        LinkCase{
            "straight, 40 pixels", 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, {Segment(100, 125, 140, 125)}},
        LinkCase{
            "straight, 50 pixels", 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, {Segment(100, 175, 100, 125)}},
        LinkCase{"straight across the field",
                 1,
                 3,
                 2,
                 3,
                 6,
                 1,
                 3,
                 2,
                 3,
                 6,
                 {Segment(180, 175, 180, 375)}},
        LinkCase{"one corner",
                 1,
                 3,
                 2,
                 6,
                 5,
                 2,
                 6,
                 2,
                 0,
                 0,
                 {Segment(180, 175, 300, 175), Segment(300, 175, 300, 325)}},
        LinkCase{
            "U through the top ring",
            1,
            4,
            1,
            9,
            1,
            3,
            4,
            0,
            9,
            0,
            {Segment(220, 125, 220, 75), Segment(220, 75, 420, 75), Segment(420, 75, 420, 125)}},
        LinkCase{
            "U through the left ring",
            1,
            1,
            2,
            1,
            6,
            3,
            0,
            2,
            0,
            6,
            {Segment(100, 175, 60, 175), Segment(60, 175, 60, 375), Segment(60, 375, 100, 375)}},
        LinkCase{"U through the right ring of hard",
                 3,
                 14,
                 2,
                 14,
                 6,
                 3,
                 15,
                 2,
                 15,
                 6,
                 {Segment(580, 135, 620, 135), Segment(620, 135, 620, 335),
                  Segment(620, 335, 580, 335)}},
        LinkCase{"U through the bottom ring of hard",
                 3,
                 2,
                 9,
                 6,
                 9,
                 3,
                 2,
                 10,
                 6,
                 10,
                 {Segment(100, 485, 100, 535), Segment(100, 535, 260, 535),
                  Segment(260, 535, 260, 485)}}),
    [](const ::testing::TestParamInfo<LinkCase>& info) {
      // gtest parameter names may hold only letters, digits and underscores, so "straight, 40
      // pixels" becomes "straight__40_pixels".
      std::string name = info.param.Name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// On a full board the cells between (4, 1) and (9, 1) are occupied, so any link FindLink returns
// can only run round the top ring, the same U as the parametrised case.
TEST(DrawLink, DrawsThePathTheLinkFinderFound) {
  DrawingFixture f(1);
  f.FillBoard();
  f.SetCell({9, 1}, f.game.Board().At({4, 1}));
  const auto link = FindLink(f.game.Board(), {{4, 1}, {9, 1}});  // in the top row of a full board
  ASSERT_TRUE(link);
  f.drawing.DrawLink({{4, 1}, {9, 1}}, *link);
  for (const Box& b :
       {Segment(220, 125, 220, 75), Segment(220, 75, 420, 75), Segment(420, 75, 420, 125)}) {
    for (int y = b.Top; y <= b.Bottom; ++y) {
      for (int x = b.Left; x <= b.Right; ++x) ASSERT_EQ(f.picture->Pixel(x, y), kYellow);
    }
  }
}

// The far end lies a million cells to the right; the path from centre (100, 125) must be clipped
// at the picture's edge rather than overflow.
TEST(DrawLink, APathLeavingThePictureIsClippedAtItsEdge) {
  DrawingFixture f(1);
  f.drawing.DrawLink({{1, 1}, {1000000, 1}}, Link{LinkShape::Straight, {1, 1}, {1000000, 1}});
  for (int x = 0; x < BoardPicture::kWidth; ++x) {
    // The pen covers rows 123 to 126, so row 124 is yellow from x = 100 − 2 = 98 to the right edge
    // and row 127 stays black.
    EXPECT_EQ(f.picture->Pixel(x, 124), x >= 98 ? kYellow : kBlack) << x;
    EXPECT_EQ(f.picture->Pixel(x, 127), kBlack) << x;
  }
}

TEST(DrawSlantedLine, DrawsEveryPixelOnceInXor) {
  // Not a link, but the pen must not flip a pixel back where its steps overlap.
  BoardPicture picture;
  // In Xor mode a pixel hit twice by overlapping steps of the pen would return to black.
  DrawSlantedLine(picture, 10, 10, 200, 100, {PenMode::Xor, kWhite, 4});
  for (int x = 10; x <= 200; ++x) {
    // The expected row is the line rounded to the nearest pixel, with the +95 being half of the
    // 190-pixel run; at x = 105 it gives 10 + 8645 / 190 = 55.
    const int y = 10 + ((x - 10) * 90 + 95) / 190;
    ASSERT_EQ(picture.Pixel(x, y), kWhite) << x << ", " << y;
  }
}

// ---------------------------------------------------------------------------------------------
// Repaint and texts

TEST(BoardPicture, EveryDrawingOperationRaisesTheVersion) {
  struct Case {
    const char* Name;
    std::function<void(DrawingFixture&)> Draw;
  };
  const Case cases[] = {
      {"DrawBoard", [](DrawingFixture& f) { f.drawing.DrawBoard(); }},
      {"pick",
       [](DrawingFixture& f) {
         f.drawing.MarkCell({2, 2}, Mark::Pick);
       }},
      {"hint",
       [](DrawingFixture& f) {
         f.drawing.MarkCell({2, 2}, Mark::Hint);
       }},
      {"link",
       [](DrawingFixture& f) {
         f.drawing.DrawLink({{1, 1}, {2, 1}}, Link{LinkShape::Straight, {1, 1}, {2, 1}});
       }},
  };
  // Each operation runs twice on a freshly drawn board, and the version must rise both times.
  for (const Case& c : cases) {
    DrawingFixture f(1);
    f.FillBoard();
    f.drawing.DrawBoard();
    // The second of two identical marks restores the pixels, but they changed: the window
    // must still repaint.
    for (int round = 0; round < 2; ++round) {
      // Version is read before every call, so each call has to raise it on its own.
      const std::uint64_t before = f.picture->Version();
      c.Draw(f);
      EXPECT_GT(f.picture->Version(), before) << c.Name << ", round " << round;
    }
  }
}

// Stage 0 keeps the stage prefix with nothing after the colon.
TEST(LevelText, StageNumberAndName) {
  const std::pair<int, const char*> cases[] = {
      {1, "第1关：不变化"}, {4, "第4关：上下分离"}, {9, "第9关：左右集中"}, {0, "第0关："}};
  for (const auto& [stage, text] : cases) EXPECT_EQ(Chinese(LevelText(stage)), text) << stage;
}

TEST(ScoreText, DecimalWithoutGrouping) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {50, "50"}, {1234550, "1234550"}, {-50, "-50"}, {INT_MIN, "-2147483648"}};
  for (const auto& [score, text] : cases) EXPECT_EQ(ScoreText(score), text) << score;
}

}  // namespace
}  // namespace quenlow::testing
