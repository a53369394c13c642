// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the game speaks, read from the environment the way the desktop's own programs
// read it (GNU gettext's rule), not the way Qt does. The locale of messages is LC_ALL, else
// LC_MESSAGES, else LANG (an empty variable counts as unset). When that is "C" or "POSIX", or
// nothing is set, the game speaks its own language, Simplified Chinese, and LANGUAGE is not
// read. Otherwise the list is LANGUAGE's colon-separated entries followed by the locale.
//
// The first entry that names the game's own language or has a catalogue wins. Each entry is
// tried as its alias (zh_HK reads zh_TW's catalogue), then as language and country ("pt_BR"),
// then as language alone ("pt"); an entry of the C locale ("C.UTF-8") stands for the game's own
// language, as it stops gettext's search. A list with none of these gives the fallback language.
// Which catalogues exist, the aliases and the fallback are data the translations bring; the
// only language known here is the game's own.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quenlow {

// A language as gettext writes its code ("fr", "pt_BR"); empty for the game's own language.
using LanguageCode = std::string;

struct LanguageRules {
  std::map<std::string, LanguageCode, std::less<>> Aliases;  // locale → catalogue language
  LanguageCode Fallback;                                     // for lists that name none
};

// Reads the aliases file: "<locale> <language>" a line, "* <language>" for the fallback; "#"
// starts a comment. Lines of any other shape are passed over.
LanguageRules ReadLanguageRules(std::string_view text);

// What the environment says: the three locale variables and LANGUAGE.
struct LocaleSettings {
  std::string All, Messages, Lang, Language;
};
LocaleSettings LocaleSettingsOfThisProcess();

// Answers whether a language has a catalogue the game can read.
using HasCatalogue = std::function<bool(const LanguageCode&)>;

// The language the windows speak.
LanguageCode ChooseLanguage(const LocaleSettings& settings, const LanguageRules& rules,
                            const HasCatalogue& hasCatalogue);
// The language of the command line: under the C locale (C.UTF-8 too) a terminal may not show
// Chinese, so there it is the fallback; otherwise the windows' language.
LanguageCode ChooseCommandLineLanguage(const LocaleSettings& settings, const LanguageRules& rules,
                                       const HasCatalogue& hasCatalogue);

}  // namespace quenlow
