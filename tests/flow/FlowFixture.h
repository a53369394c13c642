// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The play flow wired to the real engine, the real board drawing (with plain one-colour
// tile pictures), records on a score file in a fresh folder, and the scripted screen of
// FakeScreen.h.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "scores/Records.h"
#include "tests/flow/FakeScreen.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FaultySaveCalls.h"
#include "tests/support/FlowProbe.h"
#include "tests/support/Printing.h"
#include "tests/support/TempFolder.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardPicture.h"
#include "ui/PlayFlow.h"
#include "ui/Screen.h"

namespace quenlow::testing {

// The colour a plain tile picture of the given kind is filled with. Navy and yellow are
// left out (the link is yellow, and navy is its inverse), as are black and white.
inline std::uint8_t TileColour(TileKind kind) {
  static constexpr std::array<std::uint8_t, 12> kColours = {1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14};
  if (kind == 0) return kBlack;
  return kColours[static_cast<std::size_t>(kind - 1) % kColours.size()];
}

inline TilePictures PlainTiles() {
  TilePictures tiles;
  for (int kind = 0; kind < 27; ++kind) {
    tiles[static_cast<std::size_t>(kind)].Width = 40;
    tiles[static_cast<std::size_t>(kind)].Height = 50;
    tiles[static_cast<std::size_t>(kind)].Pixels.assign(40 * 50, TileColour(kind));
  }
  return tiles;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void MakeReadOnly(const std::string& path) {
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read,
                               std::filesystem::perm_options::replace);
}

class FlowTest : public ::testing::Test {
 protected:
  const GameState& State() const { return game.State(); }
  BoardLayout Layout() const { return drawing.Layout(); }

  // Empties the field and its ring and lays the given rows on it: '.' an empty cell,
  // 'a'..'z' the kinds 1..26; the first string is row 1, its first character column 1.
  // Remaining is set to match and the board is drawn.
  void Lay(const std::vector<std::string>& rows) {
    Position position = PositionOf(game);
    LayRows(position.Board, rows);
    game = GameSetup::At(random, position);
    drawing.DrawBoard();
  }
  // The game taken up again where it stands, with another score or stage.
  void SetScore(int score) {
    Position position = PositionOf(game);
    position.Score = score;
    game = GameSetup::At(random, position);
  }
  void SetStage(int stage) {
    Position position = PositionOf(game);
    position.Stage = stage;
    game = GameSetup::At(random, position);
  }

  void PressCell(int x, int y) {
    const Point centre = CellCentre(Layout(), {x, y});
    flow.BoardPress(centre.X, centre.Y);
  }

  // Ticks until the time bar shows the given value (from above).
  void TickTo(int value) {
    for (int guard = 0; probe.GaugeValue() > value && guard < 200; ++guard) flow.Tick();
    ASSERT_EQ(probe.GaugeValue(), value);
  }

  // A pixel near the top-left corner of the cell, clear of any link through its centre.
  std::uint8_t CornerPixel(int x, int y) const {
    const CellRect r = CellRectangle(Layout(), {x, y});
    return picture.Pixel(r.Left + 3, r.Top + 3);
  }
  bool ShownPlain(int x, int y) const {
    return CornerPixel(x, y) == TileColour(game.Board().At({x, y}));
  }
  bool ShownInverted(int x, int y) const {
    return CornerPixel(x, y) == 15 - TileColour(game.Board().At({x, y}));
  }

  // The hint mark: the cell's one-pixel frame as drawn, and some of the pixels inside
  // (those under the hatch) inverted. The kind is given, since the cell may be empty by now.
  // Yellow is passed over: the path of a link may run across the cell.
  bool ShownHinted(int x, int y, TileKind kind) const {
    const CellRect r = CellRectangle(Layout(), {x, y});
    const std::uint8_t plain = TileColour(kind);
    int inverted = 0;
    for (int py = r.Top; py < r.Bottom; ++py) {
      for (int px = r.Left; px < r.Right; ++px) {
        const std::uint8_t pixel = picture.Pixel(px, py);
        const bool frame = py == r.Top || py == r.Bottom - 1 || px == r.Left || px == r.Right - 1;
        if (frame && pixel != plain && pixel != kYellow) return false;  // a link may cross it
        if (pixel == 15 - plain) ++inverted;
      }
    }
    return inverted > 0;
  }

  int TilesOnField() const {
    int n = 0;
    for (int x = 1; x <= game.Board().Cols; ++x) {
      for (int y = 1; y <= game.Board().Rows; ++y) n += game.Board().At({x, y}) != 0 ? 1 : 0;
    }
    return n;
  }

  std::vector<TileKind> Field() const {
    std::vector<TileKind> cells;
    for (int x = 1; x <= game.Board().Cols; ++x) {
      for (int y = 1; y <= game.Board().Rows; ++y) cells.push_back(game.Board().At({x, y}));
    }
    return cells;
  }

  std::vector<std::uint8_t> Pixels() const {
    return {picture.Bits(), picture.Bits() + BoardPicture::kWidth * BoardPicture::kHeight};
  }

  // What must hold between any two events, whatever came before.
  void ExpectSound(const std::string& context = {}) const {
    SCOPED_TRACE(context);
    const Board& s = game.Board();
    EXPECT_EQ(TilesOnField(), State().Remaining);
    std::array<int, 27> counts{};
    for (int x = 1; x <= s.Cols; ++x) {
      for (int y = 1; y <= s.Rows; ++y) {
        const TileKind kind = game.Board().At({x, y});
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 26);
        ++counts[static_cast<std::size_t>(kind)];
      }
    }
    for (int kind = 1; kind <= 26; ++kind) {
      EXPECT_EQ(counts[static_cast<std::size_t>(kind)] % 2, 0) << "kind " << kind;
    }
    const Board& board = game.Board();
    for (int x = 0; x <= s.Cols + 1; ++x) {
      EXPECT_EQ(board(x, 0), 0) << "ring cell " << x << ",0";
      EXPECT_EQ(board(x, s.Rows + 1), 0) << "ring cell " << x << "," << s.Rows + 1;
    }
    for (int y = 0; y <= s.Rows + 1; ++y) {
      EXPECT_EQ(board(0, y), 0) << "ring cell 0," << y;
      EXPECT_EQ(board(s.Cols + 1, y), 0) << "ring cell " << s.Cols + 1 << "," << y;
    }
    const int picked = probe.CurrentPick().Count;
    EXPECT_TRUE(picked == 0 || picked == 1) << "pick count " << picked;
    EXPECT_GE(probe.GaugeValue(), 0);
    EXPECT_LE(probe.GaugeValue(), 100);
    EXPECT_TRUE(screen.gaugeAlwaysInRange);
    if (screen.gauge >= 0) {
      EXPECT_EQ(screen.gauge, probe.GaugeValue());
    }
    EXPECT_FALSE(probe.Busy());
  }

  CountingRandom random;
  Game game{random};
  TempFolder folder{"quenlow-flow"};
  std::string scorePath = (folder.Path() / "score.ini").string();
  FaultySaveCalls saveCalls;  // no fault until a test asks for one
  Records records{RecordsLocation{scorePath}, &saveCalls};
  BoardPicture picture;
  TileSet tiles{[](int) { return PlainTiles(); }};
  BoardDrawing drawing{game, picture, tiles};
  FakeScreen screen;
  PlayFlow flow{game, records, drawing, screen};
  FlowProbe probe{flow};
};

}  // namespace quenlow::testing
