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

// Each phrase carries a note for translators (the "//:" comments, which the translation tools
// copy into the catalogues): where it shows, its pieces, and the room it has, in pixels at
// scale 1, where the window is of a fixed size.

// The menu: titles with their access keys, and the commands.
//: Menu bar: the title of the game menu (new games, leaderboard). The five titles on the bar
//: (this, Tools, Help, About, Exit) share its 640 px and each keep one access key (&), all five
//: different.
inline constexpr Phrase kGameMenu = QUENLOW_TEXT("Menu", "游戏(&G)");
//: Menu bar: the title of the tools menu (remove a pair, hint, shuffle, pause). One access key,
//: different from the other titles on the bar.
inline constexpr Phrase kFunctionMenu = QUENLOW_TEXT("Menu", "功能(&T)");
//: Game menu (F2): starts an easy game (the menu grows to fit). Also spoken as the difficulty
//: of a new game.
inline constexpr Phrase kEasyCommand = QUENLOW_TEXT("Menu", "简单");
//: Game menu (F3): starts a normal game (the menu grows to fit). Also spoken as the difficulty
//: of a new game.
inline constexpr Phrase kNormalCommand = QUENLOW_TEXT("Menu", "普通");
//: Game menu (F4): starts a hard game (the menu grows to fit). Also spoken as the difficulty
//: of a new game.
inline constexpr Phrase kHardCommand = QUENLOW_TEXT("Menu", "困难");
//: Game menu: opens the leaderboard, the best score of each difficulty with its player's name
//: (the menu grows to fit).
inline constexpr Phrase kLeaderboardCommand = QUENLOW_TEXT("Menu", "排行榜");
//: Tools menu (F6): the game removes one pair that can be joined (the menu grows to fit).
inline constexpr Phrase kRemovePairCommand = QUENLOW_TEXT("Menu", "自动消除一对");
//: Tools menu (F7): marks two tiles that can be joined (the menu grows to fit).
inline constexpr Phrase kHintCommand = QUENLOW_TEXT("Menu", "提示");
//: Tools menu (F8): shuffles the tiles left on the board (the menu grows to fit).
inline constexpr Phrase kShuffleCommand = QUENLOW_TEXT("Menu", "洗牌");
//: Tools menu (F9), ticked while the game is paused: pauses and resumes (the menu grows to
//: fit).
inline constexpr Phrase kPauseCommand = QUENLOW_TEXT("Menu", "暂停");
//: Menu bar, a command of its own: shows the rules in a message box. One access key, different
//: from the other titles on the bar.
inline constexpr Phrase kHelpCommand = QUENLOW_TEXT("Menu", "帮助(&H)");
//: Menu bar, a command of its own: opens the about window. One access key, different from the
//: other titles on the bar.
inline constexpr Phrase kAboutCommand = QUENLOW_TEXT("Menu", "关于(&A)");
//: Menu bar, a command of its own: quits the game. One access key, different from the other
//: titles on the bar.
inline constexpr Phrase kQuitCommand = QUENLOW_TEXT("Menu", "退出(&X)");

//: The level label at the top left of the window: %1 the stage number (1 to 9), %2 the stage's
//: name. 20 px type in 300 px: the longest stage name must fit with the rest.
inline constexpr Phrase kLevel = QUENLOW_TEXT("Level label", "第%1关：%2");

// The nine stages, named for the way the tiles close up.
inline constexpr Phrase kStageNames[9] = {
    //: Stage 1, shown after "Stage 1:" in the level label (300 px for the line at 20 px):
    //: "no change", the tiles stay where they are.
    QUENLOW_TEXT("Stage name", "不变化"),
    //: Stage 2 (300 px for the whole level line at 20 px): "from top to bottom".
    QUENLOW_TEXT("Stage name", "从上到下"),
    //: Stage 3 (300 px for the whole level line at 20 px): "from bottom to top".
    QUENLOW_TEXT("Stage name", "从下到上"),
    //: Stage 4 (300 px for the whole level line at 20 px): "top and bottom apart".
    QUENLOW_TEXT("Stage name", "上下分离"),
    //: Stage 5 (300 px for the whole level line at 20 px): "left and right apart".
    QUENLOW_TEXT("Stage name", "左右分离"),
    //: Stage 6 (300 px for the whole level line at 20 px): "from right to left".
    QUENLOW_TEXT("Stage name", "从右到左"),
    //: Stage 7 (300 px for the whole level line at 20 px): "from left to right".
    QUENLOW_TEXT("Stage name", "从左到右"),
    //: Stage 8 (300 px for the whole level line at 20 px): "top and bottom gather".
    QUENLOW_TEXT("Stage name", "上下集中"),
    //: Stage 9 (300 px for the whole level line at 20 px): "left and right gather".
    QUENLOW_TEXT("Stage name", "左右集中"),
};

// Messages and the question of the play.
//: Message box after F6 or F7 when no pair can be joined. The box grows to fit.
inline constexpr Phrase kNoPair = QUENLOW_TEXT("Play message", "没有可提示的方块");
//: Question box (Yes/No) when no pair can be joined after a move. The box grows to fit.
inline constexpr Phrase kShuffleQuestion =
    QUENLOW_TEXT("Play message", "没有可提示的方块，是否洗牌？");
//: Message box after the ninth stage is cleared. The box grows to fit.
inline constexpr Phrase kAllStagesCleared = QUENLOW_TEXT("Play message", "你太厉害了！");
//: Message box after a stage is cleared. The box grows to fit.
inline constexpr Phrase kStageCleared = QUENLOW_TEXT("Play message", "恭喜你，过关了！");
//: Message box when the time bar runs out. The box grows to fit.
inline constexpr Phrase kTimeUp = QUENLOW_TEXT("Play message", "时间到了！");
//: Message box of the Help command: the rules in one paragraph. The box grows to fit.
inline constexpr Phrase kHelp = QUENLOW_TEXT(
    "Play message",
    "将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。");

// The name box of a new record: its title, and the prompt of each difficulty.
//: Title of the box that asks a new record holder's name (the box is at least 300 px wide).
inline constexpr Phrase kRecordTitle = QUENLOW_TEXT("New record", "破纪录");
//: Prompt above the name field after a new easy record; the field is 280 px wide and the box
//: grows to fit a longer prompt.
inline constexpr Phrase kEasyRecordPrompt =
    QUENLOW_TEXT("New record", "已破简单级纪录,请留尊姓大名");
//: Prompt above the name field after a new normal record (the box grows to fit).
inline constexpr Phrase kNormalRecordPrompt =
    QUENLOW_TEXT("New record", "已破普通级纪录,请留尊姓大名");
//: Prompt above the name field after a new hard record (the box grows to fit).
inline constexpr Phrase kHardRecordPrompt =
    QUENLOW_TEXT("New record", "已破困难级纪录,请留尊姓大名");

// The buttons and the title of the boxes; the game has always shown them in English.
//: Button of the message boxes and the name box (75 px or wider).
inline constexpr Phrase kOkButton = QUENLOW_TEXT("Box", "OK");
//: Button of the name box: the record is kept without a name (75 px or wider).
inline constexpr Phrase kCancelButton = QUENLOW_TEXT("Box", "Cancel");
//: Button of the question box (75 px or wider); its access key differs from No's.
inline constexpr Phrase kYesButton = QUENLOW_TEXT("Box", "&Yes");
//: Button of the question box (75 px or wider); its access key differs from Yes's.
inline constexpr Phrase kNoButton = QUENLOW_TEXT("Box", "&No");
//: Title of the question box (the box grows to fit).
inline constexpr Phrase kQuestionTitle = QUENLOW_TEXT("Box", "Information");

// The leaderboard window.
//: Title of the leaderboard window, 269 px wide with its frame.
inline constexpr Phrase kLeaderboardTitle = QUENLOW_TEXT("Leaderboard", "排行榜");
//: Leaderboard: the title of the easy row, before its score; 11 px type in 68 px.
inline constexpr Phrase kEasyRow = QUENLOW_TEXT("Leaderboard", "简单级：");
//: Leaderboard: the title of the normal row, before its score; 11 px type in 68 px.
inline constexpr Phrase kNormalRow = QUENLOW_TEXT("Leaderboard", "普通级：");
//: Leaderboard: the title of the hard row, before its score; 11 px type in 68 px.
inline constexpr Phrase kHardRow = QUENLOW_TEXT("Leaderboard", "困难级：");
//: Leaderboard: the button that clears all three records; 89 × 25 px, about 70 px for the text.
inline constexpr Phrase kResetButton = QUENLOW_TEXT("Leaderboard", "重新计分");
//: Leaderboard: the button that closes it; 81 × 25 px, about 62 px for the text.
inline constexpr Phrase kLeaderboardClose = QUENLOW_TEXT("Leaderboard", "确定");

// The about window; the rules are laid out in lines that fit its text box.
//: Title of the about window, 319 px wide.
inline constexpr Phrase kAboutTitle = QUENLOW_TEXT("About", "关于");
//: About window: the caption before the home page's address, right-aligned; 12 px type in 88 px.
inline constexpr Phrase kHomePageCaption = QUENLOW_TEXT("About", "主页:");
//: About window: the caption before the mail address, right-aligned; 12 px type in 88 px.
inline constexpr Phrase kMailCaption = QUENLOW_TEXT("About", "邮箱:");
//: About window: the rules in a text box of 289 × 89 px, 12 px type. Keep four lines: a heading,
//: then three lines indented by four spaces, each at most 265 px; no line may wrap.
inline constexpr Phrase kRules = QUENLOW_TEXT("About",
                                              "玩法:\n"
                                              "    将2个相同图片连接，连接线不超过3根\n"
                                              "    直线，就可以成功消除这2个图片，全\n"
                                              "    部图片消除后，完成。");
//: About window: the button that closes it; 75 × 25 px, about 58 px for the text.
inline constexpr Phrase kAboutClose = QUENLOW_TEXT("About", "关闭");

// What a screen reader says of the controls that show no text of their own: the board and its
// empty cells, the time bar, the pause picture; and the level label before the first game and
// the score label (%1 the score).
//: Screen reader, never shown: the name of the board.
inline constexpr Phrase kBoardName = QUENLOW_TEXT("Screen reader", "棋盘");
//: Screen reader, never shown: an empty cell of the board.
inline constexpr Phrase kEmptyCellName = QUENLOW_TEXT("Screen reader", "空");
//: Screen reader, never shown: the name of the time bar.
inline constexpr Phrase kTimeBarName = QUENLOW_TEXT("Screen reader", "时间");
//: Screen reader, never shown: the picture that hides the board while the game is paused.
inline constexpr Phrase kPauseName = QUENLOW_TEXT("Screen reader", "暂停");
//: Screen reader, never shown: the level label before the first game.
inline constexpr Phrase kLevelName = QUENLOW_TEXT("Screen reader", "关卡");
//: Screen reader, never shown: the score label; %1 the score.
inline constexpr Phrase kScoreName = QUENLOW_TEXT("Screen reader", "得分：%1");
//: Screen reader, never shown: a cell the hint marks; %1 its letter.
inline constexpr Phrase kHintedCellName = QUENLOW_TEXT("Screen reader", "%1，提示");

// What a screen reader speaks after the player's move, in a few words; nothing shows. A tile
// is read by its letter, an empty cell by the word for empty.
//: Spoken at a new game or stage, never shown: %1 the difficulty, %2 the level text.
inline constexpr Phrase kGameSpoken = QUENLOW_TEXT("Spoken", "%1，%2");
//: Spoken at the first game of a run: %1 what is said of a new game, then how to play by keys.
inline constexpr Phrase kFirstGameSpoken = QUENLOW_TEXT("Spoken", "%1。方向键移动，空格选取");
//: Spoken when the player picks a tile.
inline constexpr Phrase kPickedSpoken = QUENLOW_TEXT("Spoken", "已选中");
//: Spoken when a pick is dropped (Escape, or a second tile that cannot be joined).
inline constexpr Phrase kPickDroppedSpoken = QUENLOW_TEXT("Spoken", "已放弃所选");
//: Spoken when a pair vanishes: %1 and %2 the two tiles (their letters), %3 the new score.
inline constexpr Phrase kPairTakenSpoken = QUENLOW_TEXT("Spoken", "%1 和 %2 已消除，得分 %3");
//: Spoken after F6 removed a pair: %1 the pair's letter.
inline constexpr Phrase kPairRemovedSpoken = QUENLOW_TEXT("Spoken", "已自动消除一对 %1");
//: Spoken after a removal on a stage where the tiles slide: %1 what was said of the removal,
//: %2 the tile now under the keyboard cursor.
inline constexpr Phrase kUnderCursorSpoken = QUENLOW_TEXT("Spoken", "%1；光标处：%2");
//: Spoken after F7: %1 and %2 the two cells of the hint, each read as a cell below.
inline constexpr Phrase kHintSpoken = QUENLOW_TEXT("Spoken", "提示：%1；%2");
//: Spoken: a cell, %1 its tile, %2 its row and %3 its column, counted from 1 at the top left.
inline constexpr Phrase kCellSpoken = QUENLOW_TEXT("Spoken", "%1，第%2行第%3列");
//: Spoken when the hint's marks go.
inline constexpr Phrase kHintClearedSpoken = QUENLOW_TEXT("Spoken", "提示已取消");
//: Spoken after F8 shuffled the tiles.
inline constexpr Phrase kShuffledSpoken = QUENLOW_TEXT("Spoken", "已洗牌");
//: Spoken when a paused game goes on.
inline constexpr Phrase kResumedSpoken = QUENLOW_TEXT("Spoken", "继续");
//: Spoken as the time bar falls: %1 the time left in per cent, followed by a plain "%".
inline constexpr Phrase kTimeLeftSpoken = QUENLOW_TEXT("Spoken", "剩余时间 %1%");

// The command line.
//: What "quenlow --help" prints in a terminal. Keep the options and the layout; at most 80
//: columns a line, a Chinese, Japanese or Korean character taking two.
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
//: Terminal, after "quenlow: ": %1 the option the player typed.
inline constexpr Phrase kUnknownOption = QUENLOW_TEXT("Command line", "未知的选项 %1");
//: Terminal, after "quenlow: ": %1 the argument the player typed.
inline constexpr Phrase kUnexpectedArgument = QUENLOW_TEXT("Command line", "多余的参数 %1");
//: Terminal, after "quenlow: ": %1 the option that was given without its value.
inline constexpr Phrase kOptionNeedsValue = QUENLOW_TEXT("Command line", "选项 %1 需要一个值");
//: Terminal, after "quenlow: ", when the game cannot open a window at all.
inline constexpr Phrase kNoDisplay = QUENLOW_TEXT(
    "Command line",
    "无法打开显示（连接不到 X 服务器或 Wayland 合成器；是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）");

}  // namespace texts

// The name of a stage 1 to 9; an empty phrase for any other number.
Phrase StageName(int stage);

}  // namespace quenlow
