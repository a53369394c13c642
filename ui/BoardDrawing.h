// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing the board of the running game into the board picture, and the geometry that
// turns picture pixels into cells.

#include <optional>
#include <string>

#include "game/Game.h"
#include "ui/BoardLook.h"
#include "ui/BoardPicture.h"
#include "ui/Texts.h"
#include "ui/TileSet.h"

namespace quenlow {

// Where a difficulty's field lies in the picture: the top-left pixel of cell (1, 1) and
// the size of a cell, which is the size of a tile picture.
struct BoardLayout {
  int OriginX = 0;
  int OriginY = 0;
  int CellW = kTileWidth;
  int CellH = kTileHeight;
};

constexpr BoardLayout LayoutOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return {80, 100};
    case Difficulty::Normal:
      return {60, 80};
    case Difficulty::Hard:
      return {40, 60};
    case Difficulty::None:
      break;
  }
  return {};  // before the first game the field is empty anyway
}

// The keyboard cursor's colour, which nothing else on the board shows: the tiles hold black,
// grey, silver and white, whose inversions are the same four; the link is yellow.
constexpr std::uint8_t kCursorColour = art::kAqua;
// Its frame, in game pixels, just inside the cell.
constexpr int kCursorWidth = 2;

class BoardDrawing {
 public:
  // The tiles come from the set at the picture's scale as they are drawn.
  BoardDrawing(const Game& game, BoardPicture& picture, TileSet& tiles)
      : game_(game), picture_(picture), tiles_(tiles) {}

  // Black over the whole picture, then the picture of every cell of the playing field.
  void DrawBoard();
  void MarkCell(Cell cell, Mark mark);
  // The path of the link between the two cells it was found for.
  void DrawLink(const CellPair& ends, const Link& link);
  // The cursor's frame, over whatever the cell shows.
  void DrawCursor(Cell place);

  // The whole picture from the board and what it shows over it: the tiles (the letters of a
  // link on show included), the marks, the cursor and, over everything, the link.
  void DrawLook(const BoardLook& look);
  // One cell of the field the same way, while no link is on show: its tile, its marks and
  // the cursor if it stands there.
  void DrawCell(Cell cell, const BoardLook& look);

  const BoardPicture& Picture() const { return picture_; }
  BoardLayout Layout() const { return LayoutOf(game_.State().Difficulty); }

 private:
  void BlackAroundTheField();
  // A cell whose kind has no usable picture shows black, as the ground under it.
  void DrawTile(Cell cell, TileKind kind);
  void MarkAsLooked(Cell cell, CellLook marks);

  const Game& game_;
  BoardPicture& picture_;
  TileSet& tiles_;
};

struct CellRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom excluded
  friend bool operator==(const CellRect&, const CellRect&) = default;
};
CellRect CellRectangle(const BoardLayout& layout, Cell cell);

// A pixel of the board picture, in the game's coordinates.
struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
Point CellCentre(const BoardLayout& layout, Cell cell);
// The cell under the pixel of a field of `cols` x `rows` cells laid out as `layout` says;
// nothing for a pixel outside the field.
std::optional<Cell> PixelToCell(const BoardLayout& layout, int cols, int rows, Point pixel);

// The stage's number and name, as the level label shows them ("第3关：上下分离").
Text LevelText(int stage);
// The score in decimal, "-" in front when negative.
std::string ScoreText(int score);

}  // namespace quenlow
