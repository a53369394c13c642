// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every catalogue the translations list, as the program loads it: each holds every phrase the
// translation tools draw from the code, keeping its pieces and access keys, in characters the
// game's faces have; and in the real windows each text fits its control with the game's fonts.
// The suite runs at scale 1 and again at scale 2 (QT_SCALE_FACTOR).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scores/Records.h"
#include "tests/translations/CataloguePhrases.h"
#include "ui/BoardDrawing.h"
#include "ui/qt/AboutWindow.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/LeaderboardWindow.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/Translation.h"

namespace quenlow {
namespace {

// The languages the translations list, as the build read them.
std::vector<std::string> ListedLanguages() {
  std::vector<std::string> languages;
  for (const QString& code :
       QStringLiteral(QUENLOW_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    languages.push_back(code.toStdString());
  }
  return languages;
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info) {
  return info.param;
}

// The %1 … %9 a wording holds.
QStringList Placeholders(const QString& wording) {
  QStringList found;
  static const QRegularExpression number(QStringLiteral("%[1-9]"));
  for (const auto& match : number.globalMatch(wording)) found << match.captured();
  found.sort();
  return found;
}

// The marked access keys of a wording ("&&" is a plain "&").
QString AccessKeys(QString wording) {
  wording.remove(QStringLiteral("&&"));
  QString keys;
  for (qsizetype at = wording.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < wording.size();
       at = wording.indexOf(QLatin1Char('&'), at + 1)) {
    keys += wording.at(at + 1).toLower();
  }
  return keys;
}

// The faces the windows draw with that are installed here, in the order the font asks for them.
std::vector<QRawFont> InstalledFaces(const QFont& font) {
  std::vector<QRawFont> faces;
  for (const QString& family : font.families()) {
    QFont face(family);
    face.setPixelSize(font.pixelSize());
    if (QFontInfo(face).family() == family) faces.push_back(QRawFont::fromFont(face));
  }
  return faces;
}

// The characters of a text that none of the faces can draw: each would show as a box.
QString MissingGlyphs(const QString& text, const std::vector<QRawFont>& faces) {
  QString missing;
  for (const char32_t character : text.toUcs4()) {
    if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control) continue;
    const bool drawn = std::any_of(faces.begin(), faces.end(), [&](const QRawFont& face) {
      return face.supportsCharacter(character);
    });
    if (!drawn) missing += QString::fromUcs4(&character, 1);
  }
  return missing;
}

class Catalogue : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const QString file = QStringLiteral(QUENLOW_TRANSLATIONS_DIR "/quenlow_%1.qm")
                             .arg(QString::fromStdString(GetParam()));
    ASSERT_TRUE(catalogue_.load(file)) << file.toStdString();
  }
  QTranslator catalogue_;
};

TEST_P(Catalogue, TranslatesEveryPhraseKeepingItsPiecesAndAccessKeys) {
  const auto phrases = testing::CataloguePhrases(testing::CatalogueSource(GetParam().c_str()));
  ASSERT_FALSE(phrases.empty());
  std::map<std::string, QString> keysOfContext;  // the phrases of a context share one place
  for (const auto& [context, source, note] : phrases) {
    SCOPED_TRACE(context + " | " + source);
    const QString wording = catalogue_.translate(context.c_str(), source.c_str());
    const QString original = QString::fromStdString(source);
    EXPECT_FALSE(wording.isEmpty());
    // A piece the translation drops would leave the stage number or the player's option out.
    EXPECT_EQ(Placeholders(wording), Placeholders(original)) << wording.toStdString();
    EXPECT_EQ(AccessKeys(wording).size(), AccessKeys(original).size()) << wording.toStdString();
    keysOfContext[context] += AccessKeys(wording);
  }
  for (const auto& [context, keys] : keysOfContext) {
    EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size())
        << context << " repeats an access key: " << keys.toStdString();
  }
}

TEST_P(Catalogue, EveryCharacterHasAGlyphInTheGamesFaces) {
  const std::vector<QRawFont> faces = InstalledFaces(ArialFont(11));
  ASSERT_FALSE(faces.empty());
  for (const auto& [context, source, note] :
       testing::CataloguePhrases(testing::CatalogueSource(GetParam().c_str()))) {
    const QString wording = catalogue_.translate(context.c_str(), source.c_str());
    EXPECT_EQ(MissingGlyphs(wording, faces), QString())
        << context << " | " << wording.toStdString();
  }
}

// How many terminal columns a line takes: two for each wide (East Asian) character.
int Columns(const QString& line) {
  int columns = 0;
  for (const char32_t c : line.toUcs4()) {
    const bool wide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
                      (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
                      (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
                      (c >= 0xffe0 && c <= 0xffe6);
    columns += wide ? 2 : 1;
  }
  return columns;
}

// The help the command line prints, laid out in lines, fits a terminal of 80 columns.
TEST_P(Catalogue, TheCommandLinesHelpFitsEightyColumns) {
  const std::string source(texts::kUsage.Source);
  const QString help =
      catalogue_.translate(std::string(texts::kUsage.Context).c_str(), source.c_str());
  ASSERT_FALSE(help.isEmpty());
  for (const QString& line : help.split(QLatin1Char('\n'))) {
    EXPECT_LE(Columns(line), 80) << line.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Listed, Catalogue, ::testing::ValuesIn(ListedLanguages()), NameOf);

TEST(Catalogues, ThePlayersLanguageComesFirstThenTheFallbackThenChinese) {
  ASSERT_TRUE(UseLanguage("en"));
  EXPECT_EQ(Shown(LevelText(4)), QStringLiteral("Stage 4: Split Vertical"));
  // A phrase no catalogue has keeps its Chinese wording.
  EXPECT_EQ(Shown(Phrase{"Level label", "第九十关"}), QStringLiteral("第九十关"));
  EXPECT_FALSE(UseLanguage("xx_made_up"));
  EXPECT_EQ(Shown(LevelText(4)), QStringLiteral("第4关：上下分离"));
  ASSERT_TRUE(UseLanguage(""));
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

// The access keys of the actions side by side in a menu bar or a menu: each differs.
void ExpectUniqueAccessKeys(const QWidget& menu) {
  std::set<QString> seen;
  for (const QAction* action : menu.actions()) {
    const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
    if (key.isEmpty()) continue;
    EXPECT_TRUE(seen.insert(key).second)
        << "twice " << key.toStdString() << " in " << menu.objectName().toStdString();
  }
}

class Windows : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam())); }
  void TearDown() override { UseLanguage(""); }

  QTemporaryDir dir_;
  std::string scoreFile_ = dir_.filePath(QStringLiteral("score.ini")).toStdString();
};

TEST_P(Windows, MainWindowMenuAndLevelTextsFit) {
  MainWindow mainWindow(RecordsLocation{scoreFile_});
  mainWindow.show();
  QMenuBar* bar = mainWindow.menuBar();
  for (QAction* action : bar->actions()) {
    SCOPED_TRACE(action->text().toStdString());
    const QRect place = bar->actionGeometry(action);
    EXPECT_FALSE(place.isEmpty());
    EXPECT_LE(place.right(), bar->width() - 1);
  }
  ExpectUniqueAccessKeys(*bar);
  for (const QMenu* menu : bar->findChildren<QMenu*>()) ExpectUniqueAccessKeys(*menu);
  auto* level = mainWindow.findChild<QLabel*>(QStringLiteral("LevelLabel"));
  ASSERT_NE(level, nullptr);
  for (int stage = 1; stage <= 9; ++stage) {
    mainWindow.SetLevelText(LevelText(stage));
    ExpectFits({"level label", level->text(), level->font(), level->width()});
    EXPECT_LE(QFontMetrics(level->font()).height(), level->height());
  }
}

TEST_P(Windows, LeaderboardTextsFitItsFixedFrame) {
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
}

TEST_P(Windows, AboutWindowTextsFitWithoutWrappingOrScrolling) {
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
}

// The first command of a line edit's context menu, as the toolkit words it.
QString ToolkitUndo() {
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  return menu->actions().value(0) != nullptr ? menu->actions().value(0)->text() : QString();
}

// The toolkit's own texts (the name box's context menu) come from Qt's catalogue of the same
// language, and in Chinese in the game's own.
TEST_P(Windows, TheToolkitsOwnTextsSpeakTheSameLanguage) {
  const QString english = QStringLiteral("&Undo");
  EXPECT_TRUE(ToolkitUndo().startsWith(english) == (GetParam() == "en"))
      << ToolkitUndo().toStdString();
  ASSERT_TRUE(UseLanguage(""));
  EXPECT_TRUE(ToolkitUndo().startsWith(QStringLiteral("撤消")) ||
              ToolkitUndo().startsWith(QStringLiteral("撤销")))
      << ToolkitUndo().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Listed, Windows, ::testing::ValuesIn(ListedLanguages()), NameOf);

}  // namespace
}  // namespace quenlow
