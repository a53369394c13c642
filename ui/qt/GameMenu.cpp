// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/GameMenu.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "ui/PlayFlow.h"
#include "ui/qt/MenuCheckStyle.h"
#include "ui/qt/Translation.h"

namespace quenlow {

namespace {

// Where an item of the menu sits.
enum class Place { GameMenu, FunctionMenu, MenuBar };

struct MenuTitle {
  Place Where;
  const char* Name;
  Phrase Caption;
};
const MenuTitle kMenus[] = {
    {Place::GameMenu, "GameMenu", texts::kGameMenu},
    {Place::FunctionMenu, "FunctionMenu", texts::kFunctionMenu},
};

// The object names are the ones scripts and test tools have always found the items by.
struct MenuItem {
  Place Where;
  const char* Name;
  Phrase Caption;                      // empty for a separator
  int Key;                             // 0 for none
  std::optional<MenuCommand> Command;  // none for a separator
  GameMenu::FlowCommand Run;
};
const MenuItem kMenuItems[] = {
    {Place::GameMenu, "EasyCommand", texts::kEasyCommand, Qt::Key_F2, MenuCommand::Easy,
     [](PlayFlow& f) { f.NewGameCommand(Difficulty::Easy); }},
    {Place::GameMenu, "NormalCommand", texts::kNormalCommand, Qt::Key_F3, MenuCommand::Normal,
     [](PlayFlow& f) { f.NewGameCommand(Difficulty::Normal); }},
    {Place::GameMenu, "HardCommand", texts::kHardCommand, Qt::Key_F4, MenuCommand::Hard,
     [](PlayFlow& f) { f.NewGameCommand(Difficulty::Hard); }},
    {Place::GameMenu, "GameMenuSeparator", {}, 0, std::nullopt, nullptr},
    {Place::GameMenu, "LeaderboardCommand", texts::kLeaderboardCommand, 0, MenuCommand::Leaderboard,
     [](PlayFlow& f) { f.LeaderboardCommand(); }},
    {Place::FunctionMenu, "RemovePairCommand", texts::kRemovePairCommand, Qt::Key_F6,
     MenuCommand::RemovePair, [](PlayFlow& f) { f.RemovePairCommand(); }},
    {Place::FunctionMenu, "HintCommand", texts::kHintCommand, Qt::Key_F7, MenuCommand::Hint,
     [](PlayFlow& f) { f.HintCommand(); }},
    {Place::FunctionMenu, "ShuffleCommand", texts::kShuffleCommand, Qt::Key_F8,
     MenuCommand::Shuffle, [](PlayFlow& f) { f.ShuffleCommand(); }},
    // The check mark has already turned over when this runs; the flow sets it again to match.
    {Place::FunctionMenu, "PauseCommand", texts::kPauseCommand, Qt::Key_F9, MenuCommand::Pause,
     [](PlayFlow& f) { f.PauseCommand(); }},
    {Place::MenuBar, "HelpCommand", texts::kHelpCommand, 0, MenuCommand::Help,
     [](PlayFlow& f) { f.HelpCommand(); }},
    {Place::MenuBar, "AboutCommand", texts::kAboutCommand, 0, MenuCommand::About,
     [](PlayFlow& f) { f.AboutCommand(); }},
    {Place::MenuBar, "QuitCommand", texts::kQuitCommand, 0, MenuCommand::Quit,
     [](PlayFlow& f) { f.QuitCommand(); }},
};

}  // namespace

GameMenu::GameMenu(QMainWindow& window, Runner run) {
  QMenuBar* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  // The menu keeps the desktop's own face and size rather than the window's small one.
  bar->setFont(QApplication::font(bar));

  QMenu* menus[2] = {};
  for (const MenuTitle& title : kMenus) {
    QMenu* menu = bar->addMenu(Shown(title.Caption));
    menu->setObjectName(QLatin1String(title.Name));
    menu->menuAction()->setObjectName(QLatin1String(title.Name));
    menus[static_cast<int>(title.Where)] = menu;
  }
  for (const MenuItem& item : kMenuItems) {
    QMenu* menu = item.Where == Place::MenuBar ? nullptr : menus[static_cast<int>(item.Where)];
    if (!item.Command) {
      menu->addSeparator()->setObjectName(QLatin1String(item.Name));
      continue;
    }
    auto* action = new QAction(Shown(item.Caption), &window);
    action->setObjectName(QLatin1String(item.Name));
    if (item.Key != 0) {
      action->setShortcut(QKeySequence(item.Key));
      // The function keys work from the leaderboard too, which stands beside the game; a
      // modal box still holds them back.
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (menu != nullptr) {
      menu->addAction(action);
    } else {
      bar->addAction(action);
    }
    QObject::connect(action, &QAction::triggered, &window,
                     [run, command = item.Run] { run(command); });
    actions_[static_cast<std::size_t>(*item.Command)] = action;
  }
  Action(MenuCommand::Pause)->setCheckable(true);
  // The pause item: a check mark only while paused.
  new MenuCheckStyle(menus[static_cast<int>(Place::FunctionMenu)]);
}

}  // namespace quenlow
