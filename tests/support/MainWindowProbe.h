// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window's tests and benchmarks reach of a main window beyond its controls: the game
// it runs (a test may take one up at a position of its own), the play flow, the records, the
// board picture and the menu's actions. The window declares this class its friend; the game has no
// other door.

#include "ui/qt/GameMenu.h"
#include "ui/qt/MainWindow.h"

namespace quenlow::testing {

class MainWindowProbe {
 public:
  explicit MainWindowProbe(MainWindow& window) : window_(window) {}

  quenlow::Game& Game() const { return window_.game_; }
  PlayFlow& Flow() const { return window_.flow_; }
  quenlow::Records& Records() const { return window_.records_; }
  const BoardPicture& Picture() const { return window_.picture_; }
  const GameMenu& Menu() const { return *window_.menu_; }

 private:
  MainWindow& window_;
};

}  // namespace quenlow::testing
