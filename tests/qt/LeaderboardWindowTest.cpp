// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "scores/Records.h"
#include "ui/qt/LeaderboardWindow.h"

namespace quenlow {
namespace {

// Each test gets its own records file in a temporary directory, plus a shown parent window at a
// fixed geometry that the leaderboard centres on.
class LeaderboardWindowTest : public ::testing::Test {
 protected:
  // dir_ is declared before records_, so it exists when its file path is handed to Records.
  // Reordering those members would build Records from a directory that is not there yet.
  LeaderboardWindowTest() : records_({dir_.filePath(QStringLiteral("score.ini")).toStdString()}) {
    mainWindow_.setGeometry(300, 138, 640, 570);
    mainWindow_.show();
  }

  // Difficulties 1 to 3 land in Rows[0] to Rows[2]. For example, SetRecord(3, "Wang", -50) shows
  // "-50" in the third score label and "Wang" in the third name label.
  void SetRecord(int difficulty, const QString& name, int score) {
    records_.SaveRecord(difficulty, {name.toStdString(), score});
  }

  // The six record labels: scores of easy, normal, hard, then the three names.
  static QStringList Shown(const LeaderboardWindow& leaderboard) {
    // Scores come first and names second. The tests compare against this order.
    return {leaderboard.Rows[0].Score->text(), leaderboard.Rows[1].Score->text(),
            leaderboard.Rows[2].Score->text(), leaderboard.Rows[0].Name->text(),
            leaderboard.Rows[1].Name->text(),  leaderboard.Rows[2].Name->text()};
  }

  QTemporaryDir dir_;
  Records records_;
  QWidget mainWindow_;
  // Setting this to false makes the reset action refuse without touching the records.
  bool resetSucceeds_ = true;
  int resets_ = 0;
  // Every reset request is counted, refused or not. The records are cleared only when
  // resetSucceeds_ allows it. The lambda captures this, so the fixture must outlive each window
  // built from it, which holds because the windows are locals of the test bodies.
  LeaderboardWindow::ResetAction reset_ = [this] {
    ++resets_;
    if (!resetSucceeds_) return false;
    records_.ResetRecords();
    return true;
  };
};

TEST_F(LeaderboardWindowTest, ShowsEachRowsLabelsAtTheirPlaces) {
  // Building the window does not show it. It stays hidden until Show() is called.
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  EXPECT_FALSE(leaderboard.isVisible());
  EXPECT_EQ(leaderboard.windowTitle(), QStringLiteral("排行榜"));
  struct Case {
    QLabel* label;
    QPoint at;
    QString text;
  };
  // Rows are 24 pixels apart, starting at y 24. Titles, scores and names sit in columns at x 24,
  // 96 and 168. A difficulty with no record shows score "0" and an empty name.
  const Case cases[] = {
      {leaderboard.Rows[0].Title, {24, 24}, QStringLiteral("简单级：")},
      {leaderboard.Rows[1].Title, {24, 48}, QStringLiteral("普通级：")},
      {leaderboard.Rows[2].Title, {24, 72}, QStringLiteral("困难级：")},
      {leaderboard.Rows[0].Score, {96, 24}, QStringLiteral("0")},
      {leaderboard.Rows[1].Score, {96, 48}, QStringLiteral("0")},
      {leaderboard.Rows[2].Score, {96, 72}, QStringLiteral("0")},
      {leaderboard.Rows[0].Name, {168, 24}, QString()},
      {leaderboard.Rows[1].Name, {168, 48}, QString()},
      {leaderboard.Rows[2].Name, {168, 72}, QString()},
  };
  for (const Case& c : cases) {
    // The trace names the failing label by its object name.
    SCOPED_TRACE(c.label->objectName().toStdString());
    EXPECT_EQ(c.label->pos(), c.at);
    EXPECT_EQ(c.label->text(), c.text);
  }
  EXPECT_EQ(leaderboard.ResetButton->geometry(), QRect(24, 96, 89, 25));
  EXPECT_EQ(leaderboard.ResetButton->text(), QStringLiteral("重新计分"));
  EXPECT_EQ(leaderboard.CloseButton->geometry(), QRect(136, 96, 81, 25));
  EXPECT_EQ(leaderboard.CloseButton->text(), QStringLiteral("确定"));
}

// Each Show() reads the current records again, even while the window is already open.
TEST_F(LeaderboardWindowTest, EveryShowingRefillsFromTheRecordsInMemory) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  SetRecord(3, QStringLiteral("Wang"), -50);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  EXPECT_EQ(Shown(leaderboard), (QStringList{"1250", "0", "-50", "张三", "", "Wang"}));
  // This width is saved to check that a later, longer score widens its label.
  const int labelWidth = leaderboard.Rows[0].Score->width();

  // A record taken while the window stands open shows at once on the next showing, and the
  // label grows to fit the longer number.
  SetRecord(2, QStringLiteral("李四"), 123450);
  leaderboard.Show();
  EXPECT_EQ(Shown(leaderboard), (QStringList{"1250", "123450", "-50", "张三", "李四", "Wang"}));
  // The six-digit 123450 needs more room than the four-digit 1250, so the second row's score label
  // must now be wider than the first row's was.
  EXPECT_GT(leaderboard.Rows[1].Score->width(), labelWidth);
}

TEST_F(LeaderboardWindowTest, ResetEmptiesTheRowsAndKeepsTheWindowOpen) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  SetRecord(2, QStringLiteral("李四"), 900);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  // A successful reset calls the action once, leaves the window open, and sets every row to score
  // "0" with an empty name.
  QTest::mouseClick(leaderboard.ResetButton, Qt::LeftButton);
  EXPECT_EQ(resets_, 1);
  EXPECT_TRUE(leaderboard.isVisible());
  EXPECT_EQ(Shown(leaderboard), (QStringList{"0", "0", "0", "", "", ""}));
  leaderboard.hide();
  // Hiding and showing again reads the records afresh. Getting the same zeros proves the records
  // were cleared, not only the labels.
  leaderboard.Show();
  EXPECT_EQ(Shown(leaderboard), (QStringList{"0", "0", "0", "", "", ""}));
}

TEST_F(LeaderboardWindowTest, RefusedResetLeavesTheLabelsAsTheyWere) {
  SetRecord(2, QStringLiteral("李四"), 900);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  // Refusal is switched on only after Show(), so the labels hold the real records when the reset
  // is clicked.
  resetSucceeds_ = false;
  QTest::mouseClick(leaderboard.ResetButton, Qt::LeftButton);
  // The action is still called once, but because it reported failure the labels keep the second
  // row's 900 and its name.
  EXPECT_EQ(resets_, 1);
  EXPECT_EQ(Shown(leaderboard), (QStringList{"0", "900", "0", "", "李四", ""}));
}

TEST_F(LeaderboardWindowTest, FirstShowingCentresOnTheMainWindowLaterOnesKeepThePlace) {
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  // The frame size, 269 x 162, includes the window frame.
  EXPECT_EQ(leaderboard.frameGeometry().size(), QSize(269, 162));
  // The first Show() centres the frame on the parent to within 2 pixels of rounding.
  EXPECT_LE((leaderboard.frameGeometry().center() - mainWindow_.frameGeometry().center())
                .manhattanLength(),
            2);
  leaderboard.move(20, 30);
  QTest::mouseClick(leaderboard.CloseButton, Qt::LeftButton);
  EXPECT_FALSE(leaderboard.isVisible());
  leaderboard.Show();
  // After the window is moved, closed and shown again, it keeps the moved position instead of
  // centring again.
  EXPECT_EQ(leaderboard.pos(), QPoint(20, 30));
}

// Every Show() puts the focus back on the close button. So Enter and Escape only hide the window,
// and the reset count stays 0 with the record intact.
TEST_F(LeaderboardWindowTest, EveryShowingFocusesOkSoEnterAndEscapeCloseWithoutAReset) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  struct Case {
    const char* what;
    Qt::Key key;
  };
  for (const Case& c : {Case{"Enter", Qt::Key_Return}, Case{"Escape", Qt::Key_Escape}}) {
    SCOPED_TRACE(c.what);
    leaderboard.Show();
    EXPECT_EQ(leaderboard.focusWidget(), leaderboard.CloseButton);
    QTest::keyClick(leaderboard.focusWidget(), c.key);
    EXPECT_FALSE(leaderboard.isVisible());
    // The player left the focus on Reset last time; the next showing takes it back to OK.
    leaderboard.ResetButton->setFocus();
  }
  // Shown again while it stands open (a new record), it takes the focus back too.
  leaderboard.Show();
  leaderboard.ResetButton->setFocus();
  // Show() on a window that is already open still moves the focus from Reset back to the close
  // button.
  leaderboard.Show();
  EXPECT_EQ(leaderboard.focusWidget(), leaderboard.CloseButton);
  EXPECT_EQ(resets_, 0);
  EXPECT_EQ(leaderboard.Rows[0].Score->text(), QStringLiteral("1250"));
}

TEST_F(LeaderboardWindowTest, ResetRunsOnSpaceOrEnterOnceTheFocusIsMovedToIt) {
  struct Case {
    const char* what;
    Qt::Key move;
    Qt::Key press;
  };
  // Tab moves forward and Backtab moves backward, and each must land on Reset. Key_Enter is the
  // keypad Enter, unlike Key_Return.
  const Case cases[] = {{"Tab, Space", Qt::Key_Tab, Qt::Key_Space},
                        {"Tab, Enter", Qt::Key_Tab, Qt::Key_Return},
                        {"Shift+Tab, Enter", Qt::Key_Backtab, Qt::Key_Enter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record is saved again and the counter zeroed in each case, because the previous case's
    // reset cleared both.
    SetRecord(1, QStringLiteral("张三"), 1250);
    resets_ = 0;
    LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
    leaderboard.Show();
    leaderboard.activateWindow();
    // The window must be active before QApplication::focusWidget() points into it. Without that,
    // the keys would go elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&leaderboard));
    QTest::keyClick(QApplication::focusWidget(), c.move);
    ASSERT_EQ(QApplication::focusWidget(), leaderboard.ResetButton);
    QTest::keyClick(QApplication::focusWidget(), c.press);
    EXPECT_EQ(resets_, 1);
    // Both Space and Enter on the focused Reset button run the reset, and the window stays open
    // afterwards.
    EXPECT_EQ(leaderboard.Rows[0].Score->text(), QStringLiteral("0"));
    EXPECT_TRUE(leaderboard.isVisible());
  }
}

// A screen reader reads a dialog by its name and description when it opens: here the
// three records, row by row as the window shows them, kept up with every change.
TEST_F(LeaderboardWindowTest, ReadsAsADialogOfItsThreeRecords) {
  // A name of several words tests that the description keeps a name with spaces whole within its
  // row.
  SetRecord(1, QStringLiteral("Mary Ann Lee"), 1250);
  SetRecord(3, QStringLiteral("Wang"), -50);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&leaderboard);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Dialog);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("排行榜"));
  // Each row reads as title, score and name separated by spaces, and rows are joined by ", ". A
  // row with no name ends at its score, as the normal row does here.
  EXPECT_EQ(window->text(QAccessible::Description),
            QStringLiteral("简单级： 1250 Mary Ann Lee, 普通级： 0, 困难级： -50 Wang"));
  QTest::mouseClick(leaderboard.ResetButton, Qt::LeftButton);
  // After the reset the description is rebuilt at once, without another Show().
  EXPECT_EQ(window->text(QAccessible::Description),
            QStringLiteral("简单级： 0, 普通级： 0, 困难级： 0"));

  // A name of several words belongs to its row: the reader takes it for part of the
  // record, not for a sentence of its own to read in place of the description.
  for (const LeaderboardWindow::Row& row : leaderboard.Rows) {
    QAccessibleInterface* name = QAccessible::queryAccessibleInterface(row.Name);
    ASSERT_NE(name, nullptr);
    // Each name label must have exactly one Label relation, and it must point at the title label
    // of the same row.
    const auto labelledBy = name->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy[0].first->object(), row.Title);
  }
}

}  // namespace
}  // namespace quenlow
