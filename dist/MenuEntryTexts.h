// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the desktop's menu entry and of the software centre's page (the AppStream data),
// in the game's own language like every other phrase, and translated in the same catalogues. The
// build writes them into the installed files, each under the marker that stands for it in
// the files' templates (org.example.quenlow.desktop.in, org.example.quenlow.metainfo.xml.in).

#include <string_view>

#include "ui/Texts.h"

namespace quenlow::menu_entry {

struct Field {
  std::string_view Marker;  // "@GENERIC_NAME@" in a template
  Phrase Text;
};

inline constexpr Field kFields[] = {
    //: The software centre's name of the game. Keep "Quenlow"; a word for this kind of puzzle
    //: may follow it, as in Chinese.
    {"NAME", QUENLOW_TEXT("Menu entry", "Quenlow 连连看")},
    //: The desktop's menu: the kind of game, shown with the name "Quenlow".
    {"GENERIC_NAME", QUENLOW_TEXT("Menu entry", "连连看")},
    //: The desktop's menu: the tooltip of the game's entry, one line.
    {"COMMENT", QUENLOW_TEXT("Menu entry", "用不超过三段直线的路径连接两个相同的字母方块")},
    //: The desktop's search: words that find the game, each followed by ";" (no spaces after it).
    {"KEYWORDS", QUENLOW_TEXT("Menu entry", "连连看;拼图;字母;配对;")},
    //: The software centre: one line under the name.
    {"SUMMARY", QUENLOW_TEXT("Menu entry", "在时间用完之前连接相同的字母方块")},
    //: The software centre: the first paragraph of the description.
    {"DESCRIPTION_RULES",
     QUENLOW_TEXT("Menu entry",
                  "Quenlow 是一个字母方块游戏：两个相同的字母之间若有一条不超过三段直线、只经过空格"
                  "的路径，它们就会消失。时间条不断减少，九个关卡让剩下的方块在每次消除后向不同的"
                  "方向移动。")},
    //: The software centre: the second paragraph of the description.
    {"DESCRIPTION_FEATURES",
     QUENLOW_TEXT("Menu entry",
                  "游戏有三种难度，提供提示、洗牌和暂停，并为每位玩家保存各难度的最高分。")},
    //: The software centre: the caption of the first screenshot.
    {"CAPTION_GAME", QUENLOW_TEXT("Menu entry", "一局进行中的简单游戏")},
    //: The software centre: the caption of the screenshot of the game in English.
    {"CAPTION_ENGLISH", QUENLOW_TEXT("Menu entry", "英文桌面上的游戏")},
};

}  // namespace quenlow::menu_entry
