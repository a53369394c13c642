// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "scores/Records.h"
#include "ui/qt/ScoreForm.h"

namespace quenlow {
namespace {

// Each test gets a fresh temporary folder, a Records object whose file lies in that folder, and a
// shown parent window. The form is built inside each test body, so it is destroyed before the
// fixture members that the reset lambda reaches through this.
class ScoreFormTest : public ::testing::Test {
 protected:
  // records_ can use dir_ here only because dir_ is declared above it, and members are built in
  // declaration order; if the two were swapped, the path would come from a folder not yet made.
  ScoreFormTest() : records_({dir_.filePath(QStringLiteral("score.ini")).toStdString()}) {
    // The parent gets a fixed geometry and is shown, so the centring test has a known centre to
    // compare the form's frame against.
    mainWindow_.setGeometry(300, 138, 640, 570);
    mainWindow_.show();
  }

  // Difficulties count from 1 while the form's Rows count from 0, so SetRecord(1, ...) lands in
  // Rows[0] and SetRecord(3, ...) in Rows[2].
  void SetRecord(int difficulty, const QString& name, int score) {
    records_.SaveRecord(difficulty, {name.toStdString(), score});
  }

  // The six record labels: scores of easy, normal, hard, then the three names.
  static QStringList Shown(const TScoreForm& form) {
    return {form.Rows[0].Score->text(), form.Rows[1].Score->text(), form.Rows[2].Score->text(),
            form.Rows[0].Name->text(),  form.Rows[1].Name->text(),  form.Rows[2].Name->text()};
  }

  QTemporaryDir dir_;
  Records records_;
  QWidget mainWindow_;
  // resets_ counts every call of the action, refused or not; when resetSucceeds_ is false the
  // action returns false before touching the records, which is how a refused reset is simulated.
  bool resetSucceeds_ = true;
  int resets_ = 0;
  TScoreForm::ResetAction reset_ = [this] {
    ++resets_;
    if (!resetSucceeds_) return false;
    records_.ResetRecords();
    return true;
  };
};

// Nothing is shown yet, but the labels already hold "0" and empty names from records that were
// never set. Rows sit 24 px apart from y=24, columns at x=24, 96 and 168, and the buttons take the
// next row at y=96.
TEST_F(ScoreFormTest, ShowsEachRowsLabelsAtTheirPlaces) {
  TScoreForm form(records_, reset_, &mainWindow_);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("排行榜"));
  struct Case {
    QLabel* label;
    QPoint at;
    QString text;
  };
  const Case cases[] = {
      {form.Rows[0].Title, {24, 24}, QStringLiteral("简单级：")},
      {form.Rows[1].Title, {24, 48}, QStringLiteral("普通级：")},
      {form.Rows[2].Title, {24, 72}, QStringLiteral("困难级：")},
      {form.Rows[0].Score, {96, 24}, QStringLiteral("0")},
      {form.Rows[1].Score, {96, 48}, QStringLiteral("0")},
      {form.Rows[2].Score, {96, 72}, QStringLiteral("0")},
      {form.Rows[0].Name, {168, 24}, QString()},
      {form.Rows[1].Name, {168, 48}, QString()},
      {form.Rows[2].Name, {168, 72}, QString()},
  };
  for (const Case& c : cases) {
    // The label's object name goes into the failure message, so a wrong position or text names its
    // label.
    SCOPED_TRACE(c.label->objectName().toStdString());
    EXPECT_EQ(c.label->pos(), c.at);
    EXPECT_EQ(c.label->text(), c.text);
  }
  EXPECT_EQ(form.ResetButton->geometry(), QRect(24, 96, 89, 25));
  EXPECT_EQ(form.ResetButton->text(), QStringLiteral("重新计分"));
  EXPECT_EQ(form.CloseButton->geometry(), QRect(136, 96, 81, 25));
  EXPECT_EQ(form.CloseButton->text(), QStringLiteral("确定"));
}

// A negative score shows as "-50", and difficulty 2, never set, shows "0" with an empty name.
TEST_F(ScoreFormTest, EveryShowingRefillsFromTheRecordsInMemory) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  SetRecord(3, QStringLiteral("Wang"), -50);
  TScoreForm form(records_, reset_, &mainWindow_);
  form.Show();
  EXPECT_EQ(Shown(form), (QStringList{"1250", "0", "-50", "张三", "", "Wang"}));
  // Kept to prove that the score label is resized when a six-digit score replaces a one-digit one.
  const int labelWidth = form.Rows[0].Score->width();

  // A record taken while the window stands open shows at once on the next showing, and the
  // label grows to fit the longer number.
  SetRecord(2, QStringLiteral("李四"), 123450);
  form.Show();
  EXPECT_EQ(Shown(form), (QStringList{"1250", "123450", "-50", "张三", "李四", "Wang"}));
  EXPECT_GT(form.Rows[1].Score->width(), labelWidth);
}

// Showing again after hide still gives empty rows, so the reset changed the records themselves and
// not just the labels.
TEST_F(ScoreFormTest, ResetEmptiesTheRowsAndKeepsTheWindowOpen) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  SetRecord(2, QStringLiteral("李四"), 900);
  TScoreForm form(records_, reset_, &mainWindow_);
  form.Show();
  QTest::mouseClick(form.ResetButton, Qt::LeftButton);
  EXPECT_EQ(resets_, 1);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Shown(form), (QStringList{"0", "0", "0", "", "", ""}));
  form.hide();
  form.Show();
  EXPECT_EQ(Shown(form), (QStringList{"0", "0", "0", "", "", ""}));
}

// The action runs once but returns false, so the labels keep 900 and its name exactly as the first
// Show set them.
TEST_F(ScoreFormTest, RefusedResetLeavesTheLabelsAsTheyWere) {
  SetRecord(2, QStringLiteral("李四"), 900);
  TScoreForm form(records_, reset_, &mainWindow_);
  form.Show();
  resetSucceeds_ = false;
  QTest::mouseClick(form.ResetButton, Qt::LeftButton);
  EXPECT_EQ(resets_, 1);
  EXPECT_EQ(Shown(form), (QStringList{"0", "900", "0", "", "李四", ""}));
}

// A tolerance of 2 in Manhattan length allows for rounding when halving odd sizes. The second Show
// must keep the moved position (20, 30) rather than centre again.
TEST_F(ScoreFormTest, FirstShowingCentresOnTheMainWindowLaterOnesKeepThePlace) {
  TScoreForm form(records_, reset_, &mainWindow_);
  form.Show();
  EXPECT_EQ(form.frameGeometry().size(), QSize(269, 162));
  EXPECT_LE(
      (form.frameGeometry().center() - mainWindow_.frameGeometry().center()).manhattanLength(), 2);
  form.move(20, 30);
  QTest::mouseClick(form.CloseButton, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  form.Show();
  EXPECT_EQ(form.pos(), QPoint(20, 30));
}

// Focus starts on the reset button, so Escape leaves the form open and runs no reset, while Return
// on that button runs it once.
TEST_F(ScoreFormTest, EnterResetsAtFirstAndEscapeDoesNothing) {
  SetRecord(1, QStringLiteral("张三"), 1250);
  TScoreForm form(records_, reset_, &mainWindow_);
  form.Show();
  EXPECT_EQ(form.focusWidget(), form.ResetButton);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(resets_, 0);
  QTest::keyClick(form.ResetButton, Qt::Key_Return);
  EXPECT_EQ(resets_, 1);
  EXPECT_EQ(form.Rows[0].Score->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace quenlow
