// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every text the player reads, in one catalogue. The game's own language is Chinese: each
// phrase holds its Chinese wording (UTF-8), character for character what the game has always
// shown, under a context that says what kind of text it is. The window shows a phrase through
// the catalogue of the player's language; without one, the Chinese wording stands.
//
// QUENLOW_TEXT marks a phrase for the translation tools (lupdate reads it as a
// context-and-source marker), which draw the catalogue's list of phrases from the code; it
// must be given the two string literals themselves.
//
// A text with pieces (the level text: a stage number and a stage name) keeps them as %1, %2 …
// in its wording, so that a translation may put them in another order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quenlow {

struct Phrase {
  std::string_view Context;
  std::string_view Source;  // the Chinese wording
  friend bool operator==(const Phrase&, const Phrase&) = default;
};

// Each argument is put beside an empty literal, so that anything but a literal fails to build.
#define QUENLOW_TEXT(context, source) \
  ::quenlow::Phrase {                 \
    "" context, "" source             \
  }

struct Text;

// A piece put into a text: a phrase, which is translated too; a literal (a number, a name,
// a path, an option the player typed), which is not; or a whole text with pieces of its own
// (the level text inside what is spoken of a new game), made by `Nested`.
using Piece = std::variant<Phrase, std::string, std::shared_ptr<const Text>>;

struct Text {
  Text(quenlow::Phrase wording) : Phrase(wording) {}  // NOLINT: a plain phrase is a text
  Text(quenlow::Phrase wording, std::vector<Piece> parts)
      : Phrase(wording), Pieces(std::move(parts)) {}
  quenlow::Phrase Phrase;
  std::vector<Piece> Pieces;  // %1 is Pieces[0]
};

// The text as a piece of another.
inline Piece Nested(Text text) {
  return std::make_shared<const Text>(std::move(text));
}

// Looks a phrase up in a catalogue; answers its wording in the player's language.
using Translate = std::function<std::string(const Phrase&)>;

// Puts the pieces into the wording: %1 … %9 take the pieces in that order, wherever they
// stand; "%%" is one "%"; a number with no piece, and any other "%", stay as they are.
std::string Compose(std::string_view wording, const std::vector<std::string>& pieces);
// The text in the language `translate` looks up, its phrase pieces and nested texts translated
// too.
std::string Render(const Text& text, const Translate& translate);
std::string Render(const Piece& piece, const Translate& translate);

// ---- the catalogue --------------------------------------------------------------------

namespace texts {

// The menu: titles with their access keys, and the commands.
inline constexpr Phrase kGameMenu = QUENLOW_TEXT("Menu", "游戏(&G)");
inline constexpr Phrase kFunctionMenu = QUENLOW_TEXT("Menu", "功能(&T)");
inline constexpr Phrase kEasyCommand = QUENLOW_TEXT("Menu", "简单");
inline constexpr Phrase kNormalCommand = QUENLOW_TEXT("Menu", "普通");
inline constexpr Phrase kHardCommand = QUENLOW_TEXT("Menu", "困难");
inline constexpr Phrase kLeaderboardCommand = QUENLOW_TEXT("Menu", "排行榜");
inline constexpr Phrase kRemovePairCommand = QUENLOW_TEXT("Menu", "自动消除一对");
inline constexpr Phrase kHintCommand = QUENLOW_TEXT("Menu", "提示");
inline constexpr Phrase kShuffleCommand = QUENLOW_TEXT("Menu", "洗牌");
inline constexpr Phrase kPauseCommand = QUENLOW_TEXT("Menu", "暂停");
inline constexpr Phrase kHelpCommand = QUENLOW_TEXT("Menu", "帮助(&H)");
inline constexpr Phrase kAboutCommand = QUENLOW_TEXT("Menu", "关于(&A)");
inline constexpr Phrase kQuitCommand = QUENLOW_TEXT("Menu", "退出(&X)");

// The level label: %1 the stage number, %2 the stage's name.
inline constexpr Phrase kLevel = QUENLOW_TEXT("Level label", "第%1关：%2");

// The nine stages, named for the way the tiles close up.
inline constexpr Phrase kStageNames[9] = {
    QUENLOW_TEXT("Stage name", "不变化"),   QUENLOW_TEXT("Stage name", "从上到下"),
    QUENLOW_TEXT("Stage name", "从下到上"), QUENLOW_TEXT("Stage name", "上下分离"),
    QUENLOW_TEXT("Stage name", "左右分离"), QUENLOW_TEXT("Stage name", "从右到左"),
    QUENLOW_TEXT("Stage name", "从左到右"), QUENLOW_TEXT("Stage name", "上下集中"),
    QUENLOW_TEXT("Stage name", "左右集中"),
};

// Messages and the question of the play.
inline constexpr Phrase kNoPair = QUENLOW_TEXT("Play message", "没有可提示的方块");
inline constexpr Phrase kShuffleQuestion =
    QUENLOW_TEXT("Play message", "没有可提示的方块，是否洗牌？");
inline constexpr Phrase kAllStagesCleared = QUENLOW_TEXT("Play message", "你太厉害了！");
inline constexpr Phrase kStageCleared = QUENLOW_TEXT("Play message", "恭喜你，过关了！");
inline constexpr Phrase kTimeUp = QUENLOW_TEXT("Play message", "时间到了！");
inline constexpr Phrase kHelp = QUENLOW_TEXT(
    "Play message",
    "将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。");

// The name box of a new record: its title, and the prompt of each difficulty.
inline constexpr Phrase kRecordTitle = QUENLOW_TEXT("New record", "破纪录");
inline constexpr Phrase kEasyRecordPrompt =
    QUENLOW_TEXT("New record", "已破简单级纪录,请留尊姓大名");
inline constexpr Phrase kNormalRecordPrompt =
    QUENLOW_TEXT("New record", "已破普通级纪录,请留尊姓大名");
inline constexpr Phrase kHardRecordPrompt =
    QUENLOW_TEXT("New record", "已破困难级纪录,请留尊姓大名");

// The buttons and the title of the boxes; the game has always shown them in English.
inline constexpr Phrase kOkButton = QUENLOW_TEXT("Box", "OK");
inline constexpr Phrase kCancelButton = QUENLOW_TEXT("Box", "Cancel");
inline constexpr Phrase kYesButton = QUENLOW_TEXT("Box", "&Yes");
inline constexpr Phrase kNoButton = QUENLOW_TEXT("Box", "&No");
inline constexpr Phrase kQuestionTitle = QUENLOW_TEXT("Box", "Information");

// The leaderboard window.
inline constexpr Phrase kLeaderboardTitle = QUENLOW_TEXT("Leaderboard", "排行榜");
inline constexpr Phrase kEasyRow = QUENLOW_TEXT("Leaderboard", "简单级：");
inline constexpr Phrase kNormalRow = QUENLOW_TEXT("Leaderboard", "普通级：");
inline constexpr Phrase kHardRow = QUENLOW_TEXT("Leaderboard", "困难级：");
inline constexpr Phrase kResetButton = QUENLOW_TEXT("Leaderboard", "重新计分");
inline constexpr Phrase kLeaderboardClose = QUENLOW_TEXT("Leaderboard", "确定");

// The about window; the rules are laid out in lines that fit its text box.
inline constexpr Phrase kAboutTitle = QUENLOW_TEXT("About", "关于");
inline constexpr Phrase kHomePageCaption = QUENLOW_TEXT("About", "主页:");
inline constexpr Phrase kMailCaption = QUENLOW_TEXT("About", "邮箱:");
inline constexpr Phrase kRules = QUENLOW_TEXT("About",
                                              "玩法:\n"
                                              "    将2个相同图片连接，连接线不超过3根\n"
                                              "    直线，就可以成功消除这2个图片，全\n"
                                              "    部图片消除后，完成。");
inline constexpr Phrase kAboutClose = QUENLOW_TEXT("About", "关闭");

// What a screen reader says of the controls that show no text of their own: the board and its
// empty cells, the time bar, the pause picture; and the level label before the first game and
// the score label (%1 the score).
inline constexpr Phrase kBoardName = QUENLOW_TEXT("Screen reader", "棋盘");
inline constexpr Phrase kEmptyCellName = QUENLOW_TEXT("Screen reader", "空");
inline constexpr Phrase kTimeBarName = QUENLOW_TEXT("Screen reader", "时间");
inline constexpr Phrase kPauseName = QUENLOW_TEXT("Screen reader", "暂停");
inline constexpr Phrase kLevelName = QUENLOW_TEXT("Screen reader", "关卡");
inline constexpr Phrase kScoreName = QUENLOW_TEXT("Screen reader", "得分：%1");
// A cell the hint marks: %1 its letter.
inline constexpr Phrase kHintedCellName = QUENLOW_TEXT("Screen reader", "%1，提示");

// What a screen reader speaks after the player's move, in a few words; nothing shows. A tile
// is read by its letter, an empty cell by the word for empty.
// A new game or stage: %1 the difficulty, %2 the level text.
inline constexpr Phrase kGameSpoken = QUENLOW_TEXT("Spoken", "%1，%2");
// The same at the first game of a run, followed by how to play.
inline constexpr Phrase kFirstGameSpoken = QUENLOW_TEXT("Spoken", "%1。方向键移动，空格选取");
inline constexpr Phrase kPickedSpoken = QUENLOW_TEXT("Spoken", "已选中");
inline constexpr Phrase kPickDroppedSpoken = QUENLOW_TEXT("Spoken", "已放弃所选");
// %1 and %2 the two tiles, %3 the score.
inline constexpr Phrase kPairTakenSpoken = QUENLOW_TEXT("Spoken", "%1 和 %2 已消除，得分 %3");
// %1 the tile of the pair.
inline constexpr Phrase kPairRemovedSpoken = QUENLOW_TEXT("Spoken", "已自动消除一对 %1");
// After a removal on a stage where the tiles slide: %1 what was said, %2 the tile now under
// the keyboard cursor.
inline constexpr Phrase kUnderCursorSpoken = QUENLOW_TEXT("Spoken", "%1；光标处：%2");
// %1 and %2 the two cells of the hint.
inline constexpr Phrase kHintSpoken = QUENLOW_TEXT("Spoken", "提示：%1；%2");
// A cell: %1 its tile, %2 its row and %3 its column, counted from 1 at the top left.
inline constexpr Phrase kCellSpoken = QUENLOW_TEXT("Spoken", "%1，第%2行第%3列");
inline constexpr Phrase kHintClearedSpoken = QUENLOW_TEXT("Spoken", "提示已取消");
inline constexpr Phrase kShuffledSpoken = QUENLOW_TEXT("Spoken", "已洗牌");
inline constexpr Phrase kResumedSpoken = QUENLOW_TEXT("Spoken", "继续");
// %1 the time left in per cent.
inline constexpr Phrase kTimeLeftSpoken = QUENLOW_TEXT("Spoken", "剩余时间 %1%");

// The command line. %1 is the option or argument the player gave.
inline constexpr Phrase kUsage =
    QUENLOW_TEXT("Command line",
                 "用法：quenlow [--help] [--version]\n"
                 "Quenlow，字母方块连连看：用不超过三段、只经过空格的直线连接两个相同的字母，\n"
                 "它们就会消失。\n"
                 "\n"
                 "  -h, --help     显示本帮助并退出\n"
                 "  -v, --version  显示版本并退出\n"
                 "\n"
                 "按键：F2、F3、F4 开始简单、普通、困难的游戏；F6 自动消除一对；F7 提示；\n"
                 "F8 洗牌；F9 暂停与继续。在棋盘上，方向键显示并移动光标，空格或回车选取\n"
                 "光标下的方块，Esc 放弃所选。详见 quenlow(6)。\n");
inline constexpr Phrase kUnknownOption = QUENLOW_TEXT("Command line", "未知的选项 %1");
inline constexpr Phrase kUnexpectedArgument = QUENLOW_TEXT("Command line", "多余的参数 %1");
inline constexpr Phrase kOptionNeedsValue = QUENLOW_TEXT("Command line", "选项 %1 需要一个值");
inline constexpr Phrase kNoDisplay = QUENLOW_TEXT(
    "Command line",
    "无法打开显示（连接不到 X 服务器或 Wayland 合成器；是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）");

}  // namespace texts

// The name of a stage 1 to 9; an empty phrase for any other number.
Phrase StageName(int stage);

}  // namespace quenlow
