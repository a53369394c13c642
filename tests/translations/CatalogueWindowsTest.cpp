// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The English catalogue as the program loads it, checked for every phrase the translation tools
// draw from the code, and the English texts in the real windows: each fits its control with the
// game's fonts, and none is left in Chinese. The suite runs at scale 1 and again at scale 2
// (QT_SCALE_FACTOR).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <memory>
#include <string>

#include "scores/Records.h"
#include "tests/translations/CataloguePhrases.h"
#include "ui/BoardDrawing.h"
#include "ui/qt/AboutWindow.h"
#include "ui/qt/LeaderboardWindow.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/Translation.h"

namespace quenlow {
namespace {

bool HasChinese(const QString& text) {
  static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(han);
}

// The %1 … %9 a wording holds.
QStringList Placeholders(const QString& wording) {
  QStringList found;
  static const QRegularExpression number(QStringLiteral("%[1-9]"));
  for (const auto& match : number.globalMatch(wording)) found << match.captured();
  found.sort();
  return found;
}

TEST(EnglishCatalogue, HasAnEnglishEntryForEveryTextKeepingItsPieces) {
  QTranslator catalogue;
  ASSERT_TRUE(catalogue.load(CatalogueFile(Language::English)));
  const auto phrases = testing::CataloguePhrases(testing::CatalogueSource("en"));
  ASSERT_FALSE(phrases.empty());
  for (const auto& [context, source] : phrases) {
    SCOPED_TRACE(context + " | " + source);
    const QString english = catalogue.translate(context.c_str(), source.c_str());
    EXPECT_FALSE(english.isEmpty());
    EXPECT_FALSE(HasChinese(english)) << english.toStdString();
    // A piece the translation drops would leave the stage number or the player's option out.
    EXPECT_EQ(Placeholders(english), Placeholders(QString::fromStdString(source)));
  }
}

TEST(EnglishCatalogue, UnloadingItBringsBackTheChineseWording) {
  ASSERT_TRUE(UseLanguage(Language::English));
  EXPECT_EQ(Shown(LevelText(4)), QStringLiteral("Stage 4: Split Vertical"));
  ASSERT_TRUE(UseLanguage(Language::Chinese));
  EXPECT_EQ(Shown(LevelText(4)), QStringLiteral("第4关：上下分离"));
}

// One text in one control: the room the control gives it, and the font it is drawn with.
struct Fit {
  std::string what;
  QString text;
  QFont font;
  int width;
};

void ExpectFits(const Fit& fit) {
  const int needed = QFontMetrics(fit.font).horizontalAdvance(fit.text);
  EXPECT_LE(needed, fit.width) << fit.what << ": \"" << fit.text.toStdString() << "\"";
}

// A button's caption, with the margins and the frame the style draws round it (a style's
// smallest button, wider than many captions, is no measure of the caption).
void ExpectFits(const QPushButton& button) {
  const QStyle* style = button.style();
  const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                    style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  QString caption = button.text();
  caption.remove(QLatin1Char('&'));
  ExpectFits(
      {button.objectName().toStdString(), caption, button.font(), button.width() - 2 * frame});
}

// Every text the windows show, and every title, taken from the widgets themselves.
void ExpectNoChinese(const QWidget& window) {
  EXPECT_FALSE(HasChinese(window.windowTitle())) << window.objectName().toStdString();
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    EXPECT_FALSE(HasChinese(label->text())) << label->objectName().toStdString();
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    EXPECT_FALSE(HasChinese(button->text())) << button->objectName().toStdString();
  }
  for (const QAction* action : window.findChildren<QAction*>()) {
    EXPECT_FALSE(HasChinese(action->text())) << action->objectName().toStdString();
  }
  for (const QPlainTextEdit* edit : window.findChildren<QPlainTextEdit*>()) {
    EXPECT_FALSE(HasChinese(edit->toPlainText())) << edit->objectName().toStdString();
  }
}

class EnglishWindows : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(UseLanguage(Language::English)); }
  void TearDown() override { UseLanguage(Language::Chinese); }

  QTemporaryDir dir_;
  std::string scoreFile_ = dir_.filePath(QStringLiteral("score.ini")).toStdString();
};

TEST_F(EnglishWindows, MainWindowMenuAndLevelTextsFit) {
  MainWindow mainWindow(RecordsLocation{scoreFile_});
  mainWindow.show();
  QMenuBar* bar = mainWindow.menuBar();
  for (QAction* action : bar->actions()) {
    SCOPED_TRACE(action->text().toStdString());
    const QRect place = bar->actionGeometry(action);
    EXPECT_FALSE(place.isEmpty());
    EXPECT_LE(place.right(), bar->width() - 1);
  }
  auto* level = mainWindow.findChild<QLabel*>(QStringLiteral("LevelLabel"));
  ASSERT_NE(level, nullptr);
  for (int stage = 1; stage <= 9; ++stage) {
    mainWindow.SetLevelText(LevelText(stage));
    ExpectFits({"level label", level->text(), level->font(), level->width()});
    EXPECT_LE(QFontMetrics(level->font()).height(), level->height());
  }
  ExpectNoChinese(mainWindow);
}

TEST_F(EnglishWindows, LeaderboardTextsFitItsFixedFrame) {
  Records records(RecordsLocation{scoreFile_});
  QWidget owner;
  LeaderboardWindow leaderboard(
      records, [] { return true; }, &owner);
  leaderboard.show();
  // A row title runs from column 24 up to the scores at column 96.
  for (const auto& row : leaderboard.Rows) {
    const QLabel* title = row.Title;
    ExpectFits({title->objectName().toStdString(), title->text(), title->font(),
                row.Score->x() - title->x() - 4});
  }
  ExpectFits(*leaderboard.ResetButton);
  ExpectFits(*leaderboard.CloseButton);
  ExpectNoChinese(leaderboard);
}

TEST_F(EnglishWindows, AboutWindowTextsFitWithoutWrappingOrScrolling) {
  QWidget owner;
  AboutWindow about(&owner, QPixmap());
  about.show();
  // The captions end at column 96 and may reach back to the window's margin of 8.
  ExpectFits(
      {"home page caption", about.HomePageCaption->text(), about.HomePageCaption->font(), 96 - 8});
  ExpectFits({"mail caption", about.MailCaption->text(), about.MailCaption->font(),
              about.MailCaption->width()});
  ExpectFits(*about.CloseButton);

  QPlainTextEdit* rules = about.RulesText;
  for (QTextBlock block = rules->document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.layout()->lineCount(), 1) << "wrapped: " << block.text().toStdString();
  }
  EXPECT_EQ(rules->verticalScrollBar()->maximum(), 0) << "the rules do not fit the box";
  EXPECT_EQ(rules->horizontalScrollBar()->maximum(), 0);
  ExpectNoChinese(about);
}

}  // namespace
}  // namespace quenlow
