// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board, the labels and the time bar as assistive technology reads them, with Qt's
// accessibility switched on in the process and its events caught on their way to the bridge.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<private/qguiapplication_p.h>)
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#define QUENLOW_CAN_SWITCH_ACCESSIBILITY 1
#endif

#include "tests/qt/ModalAnswers.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/qt/Boxes.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/PictureView.h"
#include "ui/qt/TimeGauge.h"

namespace quenlow {
namespace {

// An event as the bridge would get it: its type and, for a cell, the cell's row and column.
struct Reported {
  QAccessible::Event type;
  int row = -1;
  int column = -1;
  friend bool operator==(const Reported&, const Reported&) = default;
};
std::vector<Reported>* caught = nullptr;

// Switches Qt's accessibility on or off as the desktop's bridge does when a screen reader
// comes or goes; true when it is then as asked.
bool SwitchAccessibility(bool on) {
#ifdef QUENLOW_CAN_SWITCH_ACCESSIBILITY
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(on);
#endif
  return QAccessible::isActive() == on;
}

void CatchEvent(QAccessibleEvent* event) {
  if (caught == nullptr) return;
  Reported reported{event->type()};
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
      reported.row = cell->rowIndex();
      reported.column = cell->columnIndex();
    }
  }
  caught->push_back(reported);
}

class BoardAccessibleTest : public ::testing::Test {
 protected:
  BoardAccessibleTest() {
    previousHandler_ = QAccessible::installUpdateHandler(CatchEvent);
    switched_ = SwitchAccessibility(true);
    caught = &events_;
    mainWindow_ = std::make_unique<MainWindow>(
        RecordsLocation{dir_.filePath(QStringLiteral("score.ini")).toStdString()});
  }
  ~BoardAccessibleTest() override {
    mainWindow_.reset();
    caught = nullptr;
    SwitchAccessibility(false);
    QAccessible::installUpdateHandler(previousHandler_);
  }

  void SetUp() override {
    if (!switched_) GTEST_SKIP() << "Qt's accessibility cannot be switched on in this build";
  }

  void ShowActive() {
    mainWindow_->show();
    mainWindow_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow_.get()));
    View()->setFocus();
  }

  testing::MainWindowProbe Probe() const { return testing::MainWindowProbe(*mainWindow_); }
  BoardView* View() const {
    return mainWindow_->findChild<BoardView*>(QStringLiteral("BoardView"));
  }
  QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(View()); }
  QAccessibleTableInterface* Cells() const { return Table()->tableInterface(); }
  QString Name(int row, int column) const {
    QAccessibleInterface* cell = Cells()->cellAt(row, column);
    return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
  }
  // Every cell's name, row by row, "." for an empty cell and "?" for a nameless one.
  std::vector<std::string> Read() const {
    std::vector<std::string> rows;
    for (int r = 0; r < Cells()->rowCount(); ++r) {
      std::string row;
      for (int c = 0; c < Cells()->columnCount(); ++c) {
        const QString name = Name(r, c);
        row += name == QStringLiteral("空") ? "." : name.isEmpty() ? "?" : name.toStdString();
      }
      rows.push_back(row);
    }
    return rows;
  }

  // An easy game on a field laid out from rows of letters, '.' for an empty cell.
  void Lay(const std::vector<std::string>& rows, int stage = 1) {
    Probe().Flow().NewGameCommand(Difficulty::Easy);
    testing::Position position{Difficulty::Easy, stage, 0, Board::EmptyField(12, 7)};
    testing::LayRows(position.Board, rows);
    Probe().Game() = testing::GameSetup::At(chance_, position);
    // A press on the margin changes nothing, but the window tells of the board as it is now.
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(1, 1));
    events_.clear();
  }

  void Key(Qt::Key key) {
    events_.clear();
    QTest::keyClick(View(), key);
  }
  // The events of this type about cells of the board.
  std::vector<Reported> Of(QAccessible::Event type) const {
    std::vector<Reported> found;
    for (const Reported& r : events_)
      if (r.type == type && r.row >= 0) found.push_back(r);
    return found;
  }

  QTemporaryDir dir_;
  std::vector<Reported> events_;
  QAccessible::UpdateHandler previousHandler_ = nullptr;
  bool switched_ = false;
  ClockRandom chance_;  // for the games taken up at a laid-out position; outlives the window
  std::unique_ptr<MainWindow> mainWindow_;
};

const std::vector<std::string> kField = {
    "abc.........",  //
    "abc.........",  //
    "............",  //
    "............",  //
    "............",  //
    "............",  //
    "z...........",  //
};

TEST_F(BoardAccessibleTest, TheTableHasTheFieldOfEachDifficulty) {
  EXPECT_EQ(Table()->role(), QAccessible::Table);
  EXPECT_FALSE(Table()->text(QAccessible::Name).isEmpty());
  // Before the first game there is no field.
  EXPECT_EQ(Cells()->rowCount(), 0);
  EXPECT_EQ(Table()->childCount(), 0);
  struct Case {
    MenuCommand newGame;
    int rows, columns;
  };
  for (const Case& c : {Case{MenuCommand::Easy, 7, 12}, Case{MenuCommand::Normal, 8, 13},
                        Case{MenuCommand::Hard, 9, 14}}) {
    SCOPED_TRACE(static_cast<int>(c.newGame));
    // From the menu, as a player starts it: the table reads the board as each event leaves it.
    Probe().Menu().Action(c.newGame)->trigger();
    EXPECT_EQ(Cells()->rowCount(), c.rows);
    EXPECT_EQ(Cells()->columnCount(), c.columns);
    EXPECT_EQ(Table()->childCount(), c.rows * c.columns);
    EXPECT_EQ(Cells()->cellAt(c.rows, 0), nullptr);
    EXPECT_EQ(Cells()->cellAt(0, c.columns), nullptr);
    // A child and its index agree, and the last cell is the bottom-right one.
    QAccessibleInterface* last = Table()->child(c.rows * c.columns - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, Cells()->cellAt(c.rows - 1, c.columns - 1));
    EXPECT_EQ(Table()->indexOfChild(last), c.rows * c.columns - 1);
    EXPECT_EQ(last->role(), QAccessible::Cell);
    EXPECT_EQ(last->parent(), Table());
    // Every cell of a fresh deal holds a letter.
    for (const std::string& row : Read()) EXPECT_EQ(row.find_first_of(".?"), std::string::npos);
  }
}

TEST_F(BoardAccessibleTest, CellsAreNamedByTheirLettersAndLieOverTheirTiles) {
  ShowActive();
  Lay(kField);
  EXPECT_EQ(Read(), kField);
  // The easy field's top-left cell starts at (80, 100) of the board, cells 40 x 50.
  QAccessibleInterface* cell = Cells()->cellAt(6, 11);
  const QRect expected(View()->mapToGlobal(QPoint(80 + 11 * 40, 100 + 6 * 50)), QSize(40, 50));
  EXPECT_EQ(cell->rect(), expected);
  EXPECT_EQ(Table()->childAt(expected.center().x(), expected.center().y()), cell);
  EXPECT_EQ(Table()->childAt(expected.left() - 1, expected.top()), Cells()->cellAt(6, 10));
  // The margin round the field is no cell, above and left of it or below and right.
  for (const QPoint& pixel : {QPoint(79, 99), QPoint(560, 450)}) {
    const QPoint margin = View()->mapToGlobal(pixel);
    EXPECT_EQ(Table()->childAt(margin.x(), margin.y()), nullptr) << pixel.x() << ", " << pixel.y();
  }
}

TEST_F(BoardAccessibleTest, TheCursorHasTheFocusAndThePickIsSelected) {
  ShowActive();
  Lay(kField);
  // The first arrow shows the cursor where it is, on the top-left cell, and focuses it.
  Key(Qt::Key_Right);
  EXPECT_EQ(Of(QAccessible::Focus), (std::vector<Reported>{{QAccessible::Focus, 0, 0}}));
  EXPECT_TRUE(Cells()->cellAt(0, 0)->state().focused);
  EXPECT_EQ(Table()->focusChild(), Cells()->cellAt(0, 0));
  Key(Qt::Key_Down);
  EXPECT_EQ(Of(QAccessible::Focus), (std::vector<Reported>{{QAccessible::Focus, 1, 0}}));
  EXPECT_FALSE(Cells()->cellAt(0, 0)->state().focused);
  EXPECT_TRUE(Cells()->cellAt(1, 0)->state().focused);
  // Only the cursor's cell is on screen, so a move to another row reads that cell alone.
  EXPECT_FALSE(Cells()->cellAt(1, 0)->state().offscreen);
  EXPECT_TRUE(Cells()->cellAt(0, 0)->state().offscreen);
  EXPECT_TRUE(Cells()->cellAt(1, 1)->state().offscreen);
  // At the edge the cursor stays, and nothing is said.
  Key(Qt::Key_Left);
  EXPECT_TRUE(Of(QAccessible::Focus).empty());

  // Space picks the "a" under the cursor: it is the one selected cell.
  Key(Qt::Key_Space);
  EXPECT_EQ(Of(QAccessible::StateChanged),
            (std::vector<Reported>{{QAccessible::StateChanged, 1, 0}}));
  EXPECT_TRUE(Cells()->cellAt(1, 0)->state().selected);
  EXPECT_EQ(Cells()->selectedCells(), QList<QAccessibleInterface*>{Cells()->cellAt(1, 0)});
  EXPECT_EQ(Cells()->selectedCellCount(), 1);
  // Escape drops it again.
  Key(Qt::Key_Escape);
  EXPECT_EQ(Of(QAccessible::StateChanged),
            (std::vector<Reported>{{QAccessible::StateChanged, 1, 0}}));
  EXPECT_FALSE(Cells()->cellAt(1, 0)->state().selected);
  EXPECT_EQ(Cells()->selectedCellCount(), 0);
  // A press on an empty cell selects nothing.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(Cells()->selectedCellCount(), 0);
  EXPECT_TRUE(Of(QAccessible::StateChanged).empty());
}

// Takes the "b" pair of kField away with keys, wherever in its first two rows the cursor was.
void TakeThePairOfBs(const std::function<void(Qt::Key)>& key) {
  // Shows the cursor and brings it to the top-left cell.
  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}) key(k);
  key(Qt::Key_Right);
  key(Qt::Key_Space);  // "b" at (2, 1)
  key(Qt::Key_Down);
  key(Qt::Key_Space);  // "b" at (2, 2)
}

TEST_F(BoardAccessibleTest, AfterARemovalTheCellsReadAsTheBoardNowIs) {
  struct Case {
    int stage;
    std::vector<std::string> after;
  };
  // Stage 1 leaves the tiles where they are; on stage 6 the rows close up towards the left.
  const Case cases[] = {
      {1,
       {"a.c.........", "a.c.........", "............", "............", "............",
        "............", "z..........."}},
      {6,
       {"ac..........", "ac..........", "............", "............", "............",
        "............", "z..........."}},
  };
  ShowActive();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Lay(kField, c.stage);
    std::vector<Reported> all;
    TakeThePairOfBs([&](Qt::Key key) {
      Key(key);
      all.insert(all.end(), events_.begin(), events_.end());
    });
    EXPECT_EQ(Read(), c.after);
    // Each cell whose name changed, and only those, is reported once.
    std::vector<Reported> expected;
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 12; ++col)
        if (kField[r][col] != c.after[r][col])
          expected.push_back({QAccessible::NameChanged, r, col});
    events_ = all;
    EXPECT_EQ(Of(QAccessible::NameChanged), expected);
    EXPECT_EQ(Cells()->selectedCellCount(), 0);
  }
}

// A box of the flow stands over the board as the event left it so far: a screen reader that
// reads the board meanwhile hears it as it is, here after a pair that leaves none to take.
TEST_F(BoardAccessibleTest, BehindTheShuffleQuestionTheCellsReadAsTheBoardNowIs) {
  ShowActive();
  Lay({"ab..........", "cb..........", "............", "............", "............",
       "............", "z..........."});
  std::vector<std::string> seen;
  testing::ModalAnswers answers([&](QWidget* box) {
    seen = Read();
    QTest::keyClick(box, Qt::Key_Return);
  });
  TakeThePairOfBs([&](Qt::Key key) { Key(key); });
  EXPECT_EQ(answers.Answered(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a...........", "c...........", "............",
                                            "............", "............", "............",
                                            "z..........."}));
}

TEST_F(BoardAccessibleTest, APauseHidesTheLettersAndAResumeBringsThemBack) {
  ShowActive();
  Lay(kField);
  events_.clear();
  QTest::keyClick(mainWindow_.get(), Qt::Key_F9);
  const std::vector<std::string> blank(7, std::string(12, '?'));
  EXPECT_EQ(Read(), blank);
  EXPECT_EQ(Of(QAccessible::NameChanged).size(), 84u);
  QTest::keyClick(mainWindow_.get(), Qt::Key_F9);
  EXPECT_EQ(Read(), kField);
}

TEST_F(BoardAccessibleTest, LabelsAndTheTimeBarHaveNames) {
  auto* level = mainWindow_->findChild<QLabel*>(QStringLiteral("LevelLabel"));
  auto* score = mainWindow_->findChild<QLabel*>(QStringLiteral("ScoreLabel"));
  auto* timeBar = mainWindow_->findChild<TimeGauge*>(QStringLiteral("TimeBar"));
  auto name = [](QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
  };
  // Before the first game the level label is empty, yet it says what it is.
  EXPECT_EQ(name(level), QStringLiteral("关卡"));
  Probe().Flow().NewGameCommand(Difficulty::Easy);
  EXPECT_EQ(name(level), level->text());
  EXPECT_EQ(name(score), QStringLiteral("得分：0"));

  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(timeBar);
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("时间"));
  QAccessibleValueInterface* value = bar->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  EXPECT_EQ(value->currentValue().toInt(), 100);
  events_.clear();
  mainWindow_->SetGauge(37, GaugeColour::Yellow);
  EXPECT_EQ(value->currentValue().toInt(), 37);
  EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("37"));
  // Asked for, the value is there; told unasked, a screen reader would speak every step of it.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Reported{QAccessible::ValueChanged}), 0);
}

TEST(NameEntryBoxAccessible, TheFieldIsNamedByThePrompt) {
  const QString prompt = QStringLiteral("请留下大名：");
  NameEntryBox box(nullptr, QStringLiteral("破纪录"), prompt);
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(box.Field());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_EQ(field->text(QAccessible::Name), prompt);
}

}  // namespace
}  // namespace quenlow
