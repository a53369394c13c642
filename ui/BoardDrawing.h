#pragma once
// Drawing the board of the running game into the board picture, and the geometry that
// turns picture pixels into cells.

#include <array>
#include <optional>
#include <string>

#include "game/Game.h"
#include "ui/BoardPicture.h"
#include "ui/Texts.h"

namespace quenlow {

// The 27 tile pictures by TileKind: 0 the blank cell, k the k-th letter.
using TilePictures = std::array<IndexedImage, 27>;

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

enum class Mark {
  Pick,  // inverts the cell: the player's first cell, and both cells of the player's pair
  Hint,  // a cross-hatch over the cell: the hint and the automatic removal
};

class BoardDrawing {
 public:
  BoardDrawing(const Game& game, BoardPicture& picture, const TilePictures& tiles)
      : game_(game), picture_(picture), tiles_(tiles) {}

  // Black over the whole picture, then the picture of every cell of the playing field.
  void DrawBoard();
  void MarkCell(int x, int y, Mark mark);
  // The path of the link between the two cells it was found for.
  void DrawLink(const CellPair& ends, const Link& link);

  const BoardPicture& Picture() const { return picture_; }
  BoardLayout Layout() const { return LayoutOf(game_.State().Difficulty); }

 private:
  const Game& game_;
  BoardPicture& picture_;
  const TilePictures& tiles_;
};

struct CellRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom excluded
  friend bool operator==(const CellRect&, const CellRect&) = default;
};
CellRect CellRectangle(const BoardLayout& layout, int x, int y);

// A pixel of the board picture, in the game's coordinates.
struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
Point CellCentre(const BoardLayout& layout, Cell cell);
// The cell of the board's field under the pixel; nothing for a pixel outside the field.
std::optional<Cell> PixelToCell(const BoardLayout& layout, const Board& board, Point pixel);

// The stage's number and name, as the level label shows them ("第3关：上下分离").
Text LevelText(int stage);
// The score in decimal, "-" in front when negative.
std::string ScoreText(int score);

}  // namespace quenlow
