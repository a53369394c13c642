// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "scores/Records.h"
#include "ui/qt/LeaderboardWindow.h"

namespace quenlow {
namespace {

class LeaderboardWindowTest : public ::testing::Test {
 protected:
  LeaderboardWindowTest() : records_({dir_.filePath(QStringLiteral("score.ini")).toStdString()}) {
    mainWindow_.setGeometry(300, 138, 640, 570);
    mainWindow_.show();
  }

  void SetRecord(int difficulty, const QString& name, int score) {
    records_.SaveRecord(difficulty, {name.toStdString(), score});
  }

  // The six record labels: scores of easy, normal, hard, then the three names.
  static QStringList Shown(const LeaderboardWindow& leaderboard) {
    return {leaderboard.Rows[0].Score->text(), leaderboard.Rows[1].Score->text(),
            leaderboard.Rows[2].Score->text(), leaderboard.Rows[0].Name->text(),
            leaderboard.Rows[1].Name->text(),  leaderboard.Rows[2].Name->text()};
  }

  QTemporaryDir dir_;
  Records records_;
  QWidget mainWindow_;
  bool resetSucceeds_ = true;
  int resets_ = 0;
  LeaderboardWindow::ResetAction reset_ = [this] {
    ++resets_;
    if (!resetSucceeds_) return false;
    records_.ResetRecords();
    return true;
  };
};

TEST_F(LeaderboardWindowTest, ShowsEachRowsLabelsAtTheirPlaces) {
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  EXPECT_FALSE(leaderboard.isVisible());
  EXPECT_EQ(leaderboard.windowTitle(), QStringLiteral("排行榜"));
  struct Case {
    QLabel* label;
    QPoint at;
    QString text;
  };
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
    SCOPED_TRACE(c.label->objectName().toStdString());
    EXPECT_EQ(c.label->pos(), c.at);
    EXPECT_EQ(c.label->text(), c.text);
  }
  EXPECT_EQ(leaderboard.ResetButton->geometry(), QRect(24, 96, 89, 25));
  EXPECT_EQ(leaderboard.ResetButton->text(), QStringLiteral("重新计分"));
  EXPECT_EQ(leaderboard.CloseButton->geometry(), QRect(136, 96, 81, 25));
  EXPECT_EQ(leaderboard.CloseButton->text(), QStringLiteral("确定"));
}

TEST_F(LeaderboardWindowTest, EveryShowingRefillsFromTheRecordsInMemory) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  SetRecord(3, QStringLiteral("Wang"), -50);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  EXPECT_EQ(Shown(leaderboard), (QStringList{"1250", "0", "-50", "张三", "", "Wang"}));
  const int labelWidth = leaderboard.Rows[0].Score->width();

  // A record taken while the window stands open shows at once on the next showing, and the
  // label grows to fit the longer number.
  SetRecord(2, QStringLiteral("李四"), 123450);
  leaderboard.Show();
  EXPECT_EQ(Shown(leaderboard), (QStringList{"1250", "123450", "-50", "张三", "李四", "Wang"}));
  EXPECT_GT(leaderboard.Rows[1].Score->width(), labelWidth);
}

TEST_F(LeaderboardWindowTest, ResetEmptiesTheRowsAndKeepsTheWindowOpen) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  SetRecord(2, QStringLiteral("李四"), 900);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  QTest::mouseClick(leaderboard.ResetButton, Qt::LeftButton);
  EXPECT_EQ(resets_, 1);
  EXPECT_TRUE(leaderboard.isVisible());
  EXPECT_EQ(Shown(leaderboard), (QStringList{"0", "0", "0", "", "", ""}));
  leaderboard.hide();
  leaderboard.Show();
  EXPECT_EQ(Shown(leaderboard), (QStringList{"0", "0", "0", "", "", ""}));
}

TEST_F(LeaderboardWindowTest, RefusedResetLeavesTheLabelsAsTheyWere) {
  SetRecord(2, QStringLiteral("李四"), 900);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  resetSucceeds_ = false;
  QTest::mouseClick(leaderboard.ResetButton, Qt::LeftButton);
  EXPECT_EQ(resets_, 1);
  EXPECT_EQ(Shown(leaderboard), (QStringList{"0", "900", "0", "", "李四", ""}));
}

TEST_F(LeaderboardWindowTest, FirstShowingCentresOnTheMainWindowLaterOnesKeepThePlace) {
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  EXPECT_EQ(leaderboard.frameGeometry().size(), QSize(269, 162));
  EXPECT_LE((leaderboard.frameGeometry().center() - mainWindow_.frameGeometry().center())
                .manhattanLength(),
            2);
  leaderboard.move(20, 30);
  QTest::mouseClick(leaderboard.CloseButton, Qt::LeftButton);
  EXPECT_FALSE(leaderboard.isVisible());
  leaderboard.Show();
  EXPECT_EQ(leaderboard.pos(), QPoint(20, 30));
}

TEST_F(LeaderboardWindowTest, EnterResetsAtFirstAndEscapeDoesNothing) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  LeaderboardWindow leaderboard(records_, reset_, &mainWindow_);
  leaderboard.Show();
  EXPECT_EQ(leaderboard.focusWidget(), leaderboard.ResetButton);
  QTest::keyClick(&leaderboard, Qt::Key_Escape);
  EXPECT_TRUE(leaderboard.isVisible());
  EXPECT_EQ(resets_, 0);
  QTest::keyClick(leaderboard.ResetButton, Qt::Key_Return);
  EXPECT_EQ(resets_, 1);
  EXPECT_EQ(leaderboard.Rows[0].Score->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace quenlow
