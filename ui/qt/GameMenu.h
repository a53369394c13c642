// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's menu bar: the game menu, the function menu and the three commands on the
// bar itself, built from the table of its items. Each item runs one of the play flow's menu
// commands; the menu holds the items' actions and hands them out by command.

#include <array>
#include <functional>

class QAction;
class QMainWindow;

namespace quenlow {

class PlayFlow;

enum class MenuCommand {
  Easy,
  Normal,
  Hard,
  Leaderboard,
  RemovePair,
  Hint,
  Shuffle,
  Pause,
  Help,
  About,
  Quit,
};

class GameMenu {
 public:
  // What an item does with the flow.
  using FlowCommand = void (*)(PlayFlow&);
  // Runs an item's command as the window runs every event of its own.
  using Runner = std::function<void(FlowCommand)>;

  // Gives the window its menu bar. The actions belong to the window; each runs its command
  // through `run` when chosen, by the mouse, its access key or its function key.
  GameMenu(QMainWindow& window, Runner run);

  QAction* Action(MenuCommand command) const { return actions_[static_cast<std::size_t>(command)]; }

 private:
  std::array<QAction*, static_cast<std::size_t>(MenuCommand::Quit) + 1> actions_{};
};

}  // namespace quenlow
