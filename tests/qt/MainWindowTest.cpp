// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/qt/ModalAnswers.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/FlowProbe.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/qt/ArtTiles.h"
#include "ui/qt/Boxes.h"
#include "ui/qt/LeaderboardWindow.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/PictureView.h"
#include "ui/qt/TimeGauge.h"

namespace quenlow {
namespace {

using testing::MainWindowProbe;
using testing::ModalAnswers;

class MainWindowTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir_ exists before scoreFile_ takes a path inside
  // it, and the window is built last from that path. They are destroyed in reverse order, so
  // chance_, declared before mainWindow_, is still alive while the window is torn down.
  MainWindowTest()
      : scoreFile_(dir_.filePath(QStringLiteral("score.ini"))),
        mainWindow_(std::make_unique<MainWindow>(RecordsLocation{scoreFile_.toStdString()})),
        probe_(*mainWindow_) {}

  // Keys sent with QTest::keyClick reach the shortcuts only once the main window is active, so the
  // helper waits for activation before a test sends any.
  void ShowActive() {
    mainWindow_->show();
    mainWindow_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow_.get()));
  }

  // Grabs the board widget as it renders, so pixel checks see what the screen would show rather
  // than the game's internal picture.
  QImage Board() const { return BoardWidget()->grab().toImage(); }

  // The window's controls, found as a script or a test tool would find them: by object name.
  template <typename T>
  T* Find(const char* name) const {
    // findChild searches the whole widget tree by object name. On a miss the expectation records
    // which name was absent, and null is returned.
    T* control = mainWindow_->findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no control named " << name;
    return control;
  }
  // Each accessor looks its control up anew on every call, so renaming an object in the window
  // shows up here as a named failure.
  BoardView* BoardWidget() const { return Find<BoardView>("BoardView"); }
  PictureView* PausePicture() const { return Find<PictureView>("PausePicture"); }
  TimeGauge* TimeBar() const { return Find<TimeGauge>("TimeBar"); }
  QLabel* LevelLabel() const { return Find<QLabel>("LevelLabel"); }
  QLabel* ScoreLabel() const { return Find<QLabel>("ScoreLabel"); }
  QTimer* TickTimer() const { return Find<QTimer>("TickTimer"); }
  LeaderboardWindow* Leaderboard() const { return Find<LeaderboardWindow>("LeaderboardWindow"); }
  QMenuBar* MenuBar() const { return Find<QMenuBar>("MenuBar"); }
  QMenu* Menu(const char* name) const { return Find<QMenu>(name); }
  QAction* Command(const char* name) const { return Find<QAction>(name); }

  // The temporary directory deletes itself, with any score.ini written into it, when the fixture
  // ends, so no two tests share records.
  QTemporaryDir dir_;
  QString scoreFile_;
  ClockRandom chance_;  // for a game a test takes up at a position of its own; outlives the window
  // Held through a pointer so it can be built in the initializer list from scoreFile_, which is
  // computed just before it.
  std::unique_ptr<MainWindow> mainWindow_;
  // Built from the window itself; tests reach the game, the flow, the picture and the records
  // through it.
  MainWindowProbe probe_;
};

TEST_F(MainWindowTest, WindowAtStartUp) {
  MainWindow& mainWindow = *mainWindow_;
  mainWindow.show();
  EXPECT_EQ(mainWindow.windowTitle(), QStringLiteral("Quenlow"));
  // With a 640x550 client area, the central widget starts just below the menu bar, whatever height
  // that bar takes on the platform.
  EXPECT_EQ(mainWindow.centralWidget()->geometry(),
            QRect(0, mainWindow.menuBar()->height(), 640, 550));
  // A minimum size equal to the maximum size fixes the window's size, which matches the missing
  // maximize button.
  EXPECT_EQ(mainWindow.minimumSize(), mainWindow.maximumSize());
  EXPECT_TRUE(mainWindow.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(mainWindow.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(mainWindow.pos(), QPoint(300, 138));
  EXPECT_FALSE(mainWindow.windowIcon().isNull());
  EXPECT_FALSE(TickTimer()->isActive());
  // The timer stays idle until a game starts, but its 3000 ms period is already set.
  EXPECT_EQ(TickTimer()->interval(), 3000);
  EXPECT_FALSE(Leaderboard()->isVisible());
  // Without a score file the records are empty and no file is made.
  EXPECT_FALSE(QFile::exists(scoreFile_));
  // Rank 1 of empty records reads as score 0, and nothing is written to disk.
  EXPECT_EQ(probe_.Records().Best(1).Score, 0);

  struct Case {
    QWidget* control;
    QRect geometry;
    bool visible;
  };
  // The order of these rows is also the expected stacking order, bottom first. The pause picture
  // shares the board's rectangle and lies hidden above it.
  const Case cases[] = {
      {BoardWidget(), {0, 0, 640, 550}, true},
      {PausePicture(), {0, 0, 640, 550}, false},
      {TimeBar(), {312, 8, 209, 25}, false},
      {LevelLabel(), {8, 8, 300, 33}, true},
  };
  QWidget* client = mainWindow.centralWidget();
  QList<QWidget*> stacking;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    EXPECT_EQ(c.control->parentWidget(), client);
    EXPECT_EQ(c.control->geometry(), c.geometry);
    EXPECT_EQ(c.control->isVisible(), c.visible);
    stacking << c.control;
  }
  // The hidden score label is sized to its text only when a game sets it.
  EXPECT_EQ(ScoreLabel()->parentWidget(), client);
  // Only the position is checked here, because the size follows the text, which a game sets later.
  EXPECT_EQ(ScoreLabel()->pos(), QPoint(552, 8));
  EXPECT_FALSE(ScoreLabel()->isVisible());
  stacking << ScoreLabel();
  // Bottom of the stacking order first.
  EXPECT_EQ(client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), stacking);

  EXPECT_EQ(LevelLabel()->text(), QString());
  EXPECT_EQ(LevelLabel()->font().pixelSize(), 20);
  EXPECT_EQ(LevelLabel()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_FALSE(LevelLabel()->autoFillBackground());
  EXPECT_EQ(ScoreLabel()->text(), QStringLiteral("0"));
  EXPECT_EQ(ScoreLabel()->font().pixelSize(), 21);
  EXPECT_TRUE(ScoreLabel()->font().bold());
  EXPECT_TRUE(ScoreLabel()->font().italic());
  EXPECT_EQ(ScoreLabel()->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(TimeBar()->Value(), 100);
  EXPECT_EQ(TimeBar()->BarColour(), QColor(0, 128, 0));

  // The board is black all over.
  const QImage board = Board();
  // The mask drops the alpha byte, so an opaque black pixel (0xff000000) counts as black.
  int nonBlack = 0;
  for (int y = 0; y < board.height(); ++y)
    for (int x = 0; x < board.width(); ++x)
      if ((board.pixel(x, y) & 0xffffff) != 0) ++nonBlack;
  EXPECT_EQ(nonBlack, 0);
}

TEST_F(MainWindowTest, MenuTreeWithCaptionsAccessKeysAndShortcuts) {
  struct Item {
    QAction* action;
    const char* name;
    QString caption;
    QKeySequence shortcut;
  };
  // The bar holds two submenus first, then three commands placed directly on it.
  const Item bar[] = {
      {Menu("GameMenu")->menuAction(), "GameMenu", QStringLiteral("游戏(&G)"), {}},
      {Menu("FunctionMenu")->menuAction(), "FunctionMenu", QStringLiteral("功能(&T)"), {}},
      {Command("HelpCommand"), "HelpCommand", QStringLiteral("帮助(&H)"), {}},
      {Command("AboutCommand"), "AboutCommand", QStringLiteral("关于(&A)"), {}},
      {Command("QuitCommand"), "QuitCommand", QStringLiteral("退出(&X)"), {}},
  };
  // The separator is named as well, so it can be found as a QAction and counted among the menu's
  // five entries.
  const Item game[] = {
      {Command("EasyCommand"), "EasyCommand", QStringLiteral("简单"), Qt::Key_F2},
      {Command("NormalCommand"), "NormalCommand", QStringLiteral("普通"), Qt::Key_F3},
      {Command("HardCommand"), "HardCommand", QStringLiteral("困难"), Qt::Key_F4},
      {Command("GameMenuSeparator"), "GameMenuSeparator", QString(), {}},
      {Command("LeaderboardCommand"), "LeaderboardCommand", QStringLiteral("排行榜"), {}},
  };
  const Item functions[] = {
      {Command("RemovePairCommand"), "RemovePairCommand", QStringLiteral("自动消除一对"),
       Qt::Key_F6},
      {Command("HintCommand"), "HintCommand", QStringLiteral("提示"), Qt::Key_F7},
      {Command("ShuffleCommand"), "ShuffleCommand", QStringLiteral("洗牌"), Qt::Key_F8},
      {Command("PauseCommand"), "PauseCommand", QStringLiteral("暂停"), Qt::Key_F9},
  };
  // Generic over the array's length, so one check serves all three menus. If the counts differ,
  // ASSERT_EQ leaves only the lambda, and the per-item checks are skipped for that menu.
  auto check = [](const QList<QAction*>& actions, const auto& items) {
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(items)));
    for (std::size_t i = 0; i < std::size(items); ++i) {
      const Item& item = items[i];
      SCOPED_TRACE(item.name);
      EXPECT_EQ(actions[static_cast<qsizetype>(i)], item.action);
      EXPECT_EQ(item.action->objectName(), QLatin1String(item.name));
      EXPECT_EQ(item.action->text(), item.caption);
      EXPECT_EQ(item.action->shortcut(), item.shortcut);
      // Pause must be the only checkable entry; every other entry must be a plain command.
      EXPECT_EQ(item.action->isCheckable(), std::string(item.name) == "PauseCommand");
      EXPECT_TRUE(item.action->isEnabled());
    }
  };
  check(MenuBar()->actions(), bar);
  check(Menu("GameMenu")->actions(), game);
  check(Menu("FunctionMenu")->actions(), functions);
  EXPECT_TRUE(Command("GameMenuSeparator")->isSeparator());
  EXPECT_FALSE(Command("PauseCommand")->isChecked());

  // The access keys that the captions mark.
  struct Key {
    QAction* action;
    QKeySequence key;
  };
  for (const Key& k : {Key{Menu("GameMenu")->menuAction(), QKeySequence(Qt::ALT | Qt::Key_G)},
                       Key{Menu("FunctionMenu")->menuAction(), QKeySequence(Qt::ALT | Qt::Key_T)},
                       Key{Command("HelpCommand"), QKeySequence(Qt::ALT | Qt::Key_H)},
                       Key{Command("AboutCommand"), QKeySequence(Qt::ALT | Qt::Key_A)},
                       Key{Command("QuitCommand"), QKeySequence(Qt::ALT | Qt::Key_X)}}) {
    // mnemonic() takes the letter after the ampersand, so "游戏(&G)" yields Alt+G.
    EXPECT_EQ(QKeySequence::mnemonic(k.action->text()), k.key) << k.action->text().toStdString();
  }
}

// Pixels of the strip left of the pause caption that differ from the menu's ground.
int MarksBesidePause(MainWindow& mainWindow) {
  // The menu is grabbed without being opened; polishing and resizing it first give actionGeometry
  // real coordinates to work with.
  QMenu& menu = *mainWindow.findChild<QMenu*>(QStringLiteral("FunctionMenu"));
  menu.ensurePolished();
  menu.adjustSize();
  const QImage picture = menu.grab().toImage();
  const QRect item =
      menu.actionGeometry(mainWindow.findChild<QAction*>(QStringLiteral("PauseCommand")));
  // A 24-pixel-wide strip inset by 2 pixels on each side. For an item at (0, 40) and 24 high, it
  // covers x 2..25 and y 42..61.
  const QRect strip(item.left() + 2, item.top() + 2, 24, item.height() - 4);
  // The strip's top-left pixel is taken as the menu's ground colour; any pixel that differs from
  // it counts as a mark.
  const QRgb ground = picture.pixel(strip.topLeft());
  int marks = 0;
  for (int y = strip.top(); y <= strip.bottom(); ++y) {
    for (int x = strip.left(); x <= strip.right(); ++x) marks += picture.pixel(x, y) != ground;
  }
  return marks;
}

// The item is checked directly, without a game. More than 10 differing pixels counts as a check
// mark.
TEST_F(MainWindowTest, PauseItemShowsACheckMarkOnlyWhilePaused) {
  EXPECT_EQ(MarksBesidePause(*mainWindow_), 0) << "something stands beside the unchecked item";
  Command("PauseCommand")->setChecked(true);
  EXPECT_GT(MarksBesidePause(*mainWindow_), 10) << "no check mark beside the checked item";
}

TEST_F(MainWindowTest, FunctionKeysStartAGameAndPauseIt) {
  MainWindow& mainWindow = *mainWindow_;
  ShowActive();
  QTest::keyClick(&mainWindow, Qt::Key_F2);
  EXPECT_EQ(LevelLabel()->text(), QStringLiteral("第1关：不变化"));
  EXPECT_TRUE(TimeBar()->isVisible());
  EXPECT_TRUE(ScoreLabel()->isVisible());
  EXPECT_EQ(ScoreLabel()->text(), QStringLiteral("0"));
  // Once a game sets the score text, the label is resized to its size hint at its fixed position.
  EXPECT_EQ(ScoreLabel()->geometry(), QRect(QPoint(552, 8), ScoreLabel()->sizeHint()));
  EXPECT_TRUE(TickTimer()->isActive());
  // Lets pending events, such as the board's paint, run before the grab.
  QCoreApplication::processEvents();
  // The easy field, 80..560 x 100..450, holds tiles: white inside a black frame.
  QImage board = Board();
  // (79, 99) lies outside the easy field and (80, 100) on a tile's frame; (82, 102) lies inside
  // the first tile, and (565, 455) lies beyond the last tile.
  EXPECT_EQ(board.pixelColor(79, 99), QColor(Qt::black));
  EXPECT_EQ(board.pixelColor(80, 100), QColor(Qt::black));
  EXPECT_EQ(board.pixelColor(82, 102), QColor(Qt::white));
  EXPECT_EQ(board.pixelColor(557, 447), QColor(Qt::white));
  EXPECT_EQ(board.pixelColor(565, 455), QColor(Qt::black));

  // F9 covers the board, which then no longer takes presses, stops the timer and checks the
  // item; the labels and the time bar stay above the cover.
  QWidget* client = mainWindow.centralWidget();
  // childAt returns the topmost visible child under a point, which shows what a click there would
  // reach.
  EXPECT_EQ(client->childAt(100, 125), BoardWidget());
  QTest::keyClick(&mainWindow, Qt::Key_F9);
  EXPECT_TRUE(Command("PauseCommand")->isChecked());
  EXPECT_TRUE(PausePicture()->isVisible());
  EXPECT_FALSE(TickTimer()->isActive());
  // Once paused, the same point hits the cover, while the level label and the time bar still
  // answer above it.
  EXPECT_EQ(client->childAt(100, 125), PausePicture());
  EXPECT_EQ(client->childAt(400, 20), TimeBar());
  EXPECT_EQ(client->childAt(20, 20), LevelLabel());
  QTest::keyClick(&mainWindow, Qt::Key_F9);
  EXPECT_FALSE(Command("PauseCommand")->isChecked());
  EXPECT_FALSE(PausePicture()->isVisible());
  EXPECT_TRUE(TickTimer()->isActive());

  // F4 starts over at once with the hard field, which begins further up and left.
  QTest::keyClick(&mainWindow, Qt::Key_F4);
  QCoreApplication::processEvents();
  board = Board();
  // (42, 62) lies outside the easy field, which starts at (80, 100), so white here shows the hard
  // layout is drawn.
  EXPECT_EQ(board.pixelColor(42, 62), QColor(Qt::white));
}

TEST_F(MainWindowTest, FunctionKeysWorkFromTheLeaderboardButNotInsideABox) {
  ShowActive();
  // A box holds the keys back while it waits.
  ModalAnswers answers([&](QWidget* box) {
    QTest::keyClick(box, Qt::Key_F2);
    QTest::keyClick(box, Qt::Key_Return);
  });
  Command("HelpCommand")->trigger();
  EXPECT_EQ(answers.Answered(), 1);
  // The level label still being empty shows the F2 sent to the box started no game.
  EXPECT_EQ(LevelLabel()->text(), QString());

  // The leaderboard stands beside the game: F3 starts a normal game from it.
  Command("LeaderboardCommand")->trigger();
  // The leaderboard is activated so the F3 below goes to it rather than to the main window.
  Leaderboard()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Leaderboard()));
  QTest::keyClick(Leaderboard(), Qt::Key_F3);
  EXPECT_EQ(LevelLabel()->text(), QStringLiteral("第1关：不变化"));
  EXPECT_EQ(probe_.Game().State().Difficulty, Difficulty::Normal);
}

TEST_F(MainWindowTest, PickedTileShowsInvertedOnTheBoard) {
  ShowActive();
  Command("EasyCommand")->trigger();
  // A right click at (101, 126) lies inside cell (1, 1) of the easy field, whose tile begins at
  // (80, 100).
  QTest::mouseClick(BoardWidget(), Qt::RightButton, Qt::NoModifier, QPoint(101, 126));
  QCoreApplication::processEvents();
  EXPECT_EQ(testing::FlowProbe(probe_.Flow()).CurrentPick().Count, 1);
  // The pixel that shows white in an unpicked tile now shows black: the picked tile is drawn
  // inverted.
  EXPECT_EQ(Board().pixelColor(82, 102), QColor(Qt::black));
  // Equal versions mean the view has shown the picture's latest draw.
  EXPECT_EQ(BoardWidget()->ShownVersion(), probe_.Picture().Version());
}

// Every way into the flow draws with the artwork's tiles, the probe that tests and tools
// use included: none has to load them first, and none leaves black cells.
TEST_F(MainWindowTest, AGameStartedStraightThroughTheFlowShowsItsTiles) {
  // The game starts through the flow, with no menu command or key. The timer is stopped so that no
  // tick redraws the picture during the comparison.
  probe_.Flow().NewGameCommand(Difficulty::Easy);
  TickTimer()->stop();
  // The expected picture is drawn on its own, at the probe's scale, from freshly loaded tiles.
  BoardPicture expected(probe_.Picture().Scale());
  TileSet tiles(LoadTilePictures);
  BoardDrawing(probe_.Game(), expected, tiles).DrawBoard();
  const auto pixels = [](const BoardPicture& p) {
    // Copies Width() * Height() bytes, one palette index per pixel, so the two pictures compare
    // byte for byte.
    return std::vector<std::uint8_t>(p.Bits(), p.Bits() + p.Width() * p.Height());
  };
  EXPECT_EQ(pixels(probe_.Picture()), pixels(expected));
  // Not two black pictures alike: cell (1, 1) shows a tile.
  int lit = 0;
  // Covers 80..119 by 100..149, the area of cell (1, 1) in the easy field.
  for (int y = 100; y < 150; ++y) {
    for (int x = 80; x < 120; ++x) lit += probe_.Picture().Pixel(x, y) != kBlack;
  }
  EXPECT_GT(lit, 0);
}

TEST_F(MainWindowTest, TimeBarFallsWhileABoxIsOpen) {
  ShowActive();
  Command("EasyCommand")->trigger();
  // A 1 ms tick makes the bar fall within moments rather than seconds.
  TickTimer()->setInterval(1);
  int seen = 100;
  ModalAnswers answers([&](QWidget* box) {
    // The wait runs while the help box is open, so the bar can fall only if ticks keep arriving
    // during the modal loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return TimeBar()->Value() < 95; }));
    seen = TimeBar()->Value();
    QTest::keyClick(box, Qt::Key_Return);
  });
  Command("HelpCommand")->trigger();
  EXPECT_EQ(answers.Answered(), 1);
  EXPECT_LT(seen, 95);
}

TEST_F(MainWindowTest, NewRecordShowsAtOnceInTheOpenLeaderboardAndResetClearsIt) {
  ShowActive();
  Command("EasyCommand")->trigger();
  Command("LeaderboardCommand")->trigger();
  LeaderboardWindow& board = *Leaderboard();
  ASSERT_TRUE(board.isVisible());
  EXPECT_EQ(board.Rows[0].Score->text(), QStringLiteral("0"));

  Game& game = probe_.Game();
  // Copies the running game's position with the score raised to 350, then replaces the game with
  // one set up at that position. chance_ supplies the randomness, and it outlives the window.
  testing::Position scored = testing::PositionOf(game);
  scored.Score = 350;
  game = testing::GameSetup::At(chance_, scored);
  QStringList seen;
  // Two boxes are expected in turn. The name box gets a name typed into it, and both boxes are
  // closed with Return.
  ModalAnswers answers([&](QWidget* box) {
    seen << box->windowTitle();
    if (auto* entry = qobject_cast<NameEntryBox*>(box))
      entry->Field()->insert(QStringLiteral("王五"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  // The fast tick runs the time out, which ends the game and starts the record boxes.
  TickTimer()->setInterval(1);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return board.Rows[0].Score->text() == QStringLiteral("350"); }));
  EXPECT_EQ(seen, (QStringList{QString(), QStringLiteral("破纪录")}));
  EXPECT_EQ(board.Rows[0].Name->text(), QStringLiteral("王五"));
  // After the game ends, the timer is stopped, the board takes no presses, and the bar stands
  // empty and red.
  EXPECT_FALSE(TickTimer()->isActive());
  EXPECT_FALSE(BoardWidget()->isEnabled());
  EXPECT_EQ(TimeBar()->Value(), 0);
  EXPECT_EQ(TimeBar()->BarColour(), QColor(255, 0, 0));
  QFile file(scoreFile_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The typed name reaches the file in code page 936.
  EXPECT_TRUE(file.readAll().contains("[easy]\r\nname=\xCD\xF5\xCE\xE5\r\nscore=350\r\n"));
  file.close();

  // Reset clears the rank-1 row, both on screen and in the records, and the leaderboard stays
  // open.
  QTest::mouseClick(board.ResetButton, Qt::LeftButton);
  EXPECT_EQ(board.Rows[0].Score->text(), QStringLiteral("0"));
  EXPECT_EQ(board.Rows[0].Name->text(), QString());
  EXPECT_TRUE(board.isVisible());
  EXPECT_EQ(probe_.Records().Best(1).Score, 0);
}

TEST_F(MainWindowTest, TheBoardTakesTheKeysFromTheStart) {
  ShowActive();
  // The board holds the focus right after the window shows, without a click.
  EXPECT_EQ(QApplication::focusWidget(), BoardWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  key(Qt::Key_Down);  // shows the cursor on cell (1, 1) of the easy field, at (80, 100)
  key(Qt::Key_Right);
  QCoreApplication::processEvents();
  // Down then Right puts the visible cursor on cell (2, 1).
  EXPECT_EQ(probe_.Flow().Cursor(), (KeyboardCursor{{2, 1}, true}));
  QImage board = Board();
  // Cell (1, 1) starts at x 80 and cell (2, 1) at x 120, a 40-pixel step, so its cyan frame begins
  // at (120, 100).
  EXPECT_EQ(board.pixelColor(120, 100), QColor(0, 255, 255));
  EXPECT_EQ(board.pixelColor(121, 101), QColor(0, 255, 255));
  EXPECT_EQ(board.pixelColor(122, 102), QColor(Qt::white));
  EXPECT_EQ(board.pixelColor(80, 100), QColor(Qt::black));  // the cell it left

  // Space and Return both set a pending pick on the cursor's cell; Escape clears it, and so does
  // Enter after Return.
  key(Qt::Key_Space);
  EXPECT_EQ(probe_.Flow().PendingPick(), (Cell{2, 1}));
  key(Qt::Key_Escape);
  EXPECT_FALSE(probe_.Flow().PendingPick());
  key(Qt::Key_Return);
  EXPECT_EQ(probe_.Flow().PendingPick(), (Cell{2, 1}));
  key(Qt::Key_Enter);
  EXPECT_FALSE(probe_.Flow().PendingPick());
  // The function keys still reach their commands with the board focused.
  key(Qt::Key_F9);
  EXPECT_TRUE(Command("PauseCommand")->isChecked());
}

TEST_F(MainWindowTest, ANewGameFromTheLeaderboardGivesTheBoardTheNextSpace) {
  MainWindow& mainWindow = *mainWindow_;
  ShowActive();
  Command("EasyCommand")->trigger();
  Game& game = probe_.Game();
  testing::Position scored = testing::PositionOf(game);
  scored.Score = 350;
  game = testing::GameSetup::At(chance_, scored);
  // Every box is closed with Return, so the name is left as the box offers it.
  ModalAnswers answers([&](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
  TickTimer()->setInterval(1);
  LeaderboardWindow& board = *Leaderboard();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return board.Rows[0].Score->text() == QStringLiteral("350"); }));
  // Shown after the name box, the leaderboard holds the focus on OK: the Enter that closed the
  // box, pressed twice, closes the leaderboard rather than wiping the record.
  EXPECT_EQ(board.focusWidget(), board.CloseButton);
  board.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
  // A player who moved the focus to Reset on purpose.
  board.ResetButton->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), board.ResetButton);

  // F2 starts a new easy game, even while the leaderboard's Reset button holds the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  // The leaderboard belongs to the main window, which counts as active while it is.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mainWindow; }));
  // The new game hands the focus back to the board, so the Space below goes to the board instead
  // of pressing Reset.
  EXPECT_EQ(QApplication::focusWidget(), BoardWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // The record survives the Space, both in the records and in the leaderboard's row.
  EXPECT_EQ(probe_.Records().Best(1).Score, 350);
  EXPECT_EQ(board.Rows[0].Score->text(), QStringLiteral("350"));
}

TEST_F(MainWindowTest, QuitClosesTheWindowAndTheLeaderboard) {
  MainWindow& mainWindow = *mainWindow_;
  ShowActive();
  Command("EasyCommand")->trigger();
  Command("LeaderboardCommand")->trigger();
  Command("QuitCommand")->trigger();
  EXPECT_FALSE(mainWindow.isVisible());
  EXPECT_FALSE(Leaderboard()->isVisible());
  EXPECT_FALSE(TickTimer()->isActive());
  // No game scored, so quitting leaves no score file behind.
  EXPECT_FALSE(QFile::exists(scoreFile_));
}

}  // namespace
}  // namespace quenlow
