// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language rule over a made-up shelf of catalogues, so that what it decides does not hang
// on which catalogues the game ships: the aliases before the entry's own code, the entry's
// spellings, and what a list without a match or a rules file without a fallback gives.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/LanguageChoice.h"

namespace quenlow {
namespace {

const LanguageRules kRules = ReadLanguageRules(
    "# a comment\n"
    "zh_HK zh_TW   # the alias of a locale\n"
    "nb no\n"
    "a line of three words\n"
    "lonely\n"
    "* en\n");

struct Case {
  LocaleSettings Settings;
  std::set<std::string> Shelf;
  LanguageCode Windows;
  LanguageCode CommandLine;
};

TEST(LanguageChoice, PicksTheFirstEntryWithACatalogueOrTheGamesOwnLanguage) {
  const std::set<std::string> shelf{"en", "fr", "pt_BR", "zh_TW", "zh_HK", "no"};
  const Case cases[] = {
      // An alias comes before the entry's own catalogue.
      {{"", "", "zh_HK.UTF-8", ""}, shelf, "zh_TW", "zh_TW"},
      {{"", "", "nb_NO.UTF-8", ""}, shelf, "no", "no"},
      // The language alone, after language and country; modifiers and encodings dropped.
      {{"", "", "fr_BE.ISO-8859-1@euro", ""}, shelf, "fr", "fr"},
      {{"", "", "pt_PT.UTF-8", ""}, shelf, "en", "en"},
      // LANGUAGE's entries first, empty ones passed over.
      {{"", "", "fr_FR.UTF-8", "::pt_BR:fr"}, shelf, "pt_BR", "pt_BR"},
      {{"", "", "fr_FR.UTF-8", "sv:zh_SG"}, shelf, "", ""},
      // The C locale: LANGUAGE unread under plain C, read under C.UTF-8 by the windows only.
      {{"", "", "C", "fr"}, shelf, "", "en"},
      {{"", "", "C.UTF-8", "fr"}, shelf, "fr", "en"},
      {{"", "", "C.UTF-8", "sv"}, shelf, "", "en"},
      // LC_ALL over LC_MESSAGES over LANG.
      {{"", "pt_BR.UTF-8", "fr_FR.UTF-8", ""}, shelf, "pt_BR", "pt_BR"},
      {{"zh_CN.UTF-8", "pt_BR.UTF-8", "", "fr"}, shelf, "fr", "fr"},
      // Without the fallback's catalogue, a list that names nothing gives the game's own.
      {{"", "", "sv_SE.UTF-8", ""}, {"fr"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Settings.All + "|" + c.Settings.Messages + "|" + c.Settings.Lang + "|" +
                 c.Settings.Language);
    const HasCatalogue has = [&](const LanguageCode& code) { return c.Shelf.contains(code); };
    EXPECT_EQ(ChooseLanguage(c.Settings, kRules, has), c.Windows);
    EXPECT_EQ(ChooseCommandLineLanguage(c.Settings, kRules, has), c.CommandLine);
  }
}

TEST(LanguageChoice, ReadsAliasesAndTheFallbackAndPassesOverOtherLines) {
  EXPECT_EQ(kRules.Fallback, "en");
  EXPECT_EQ(kRules.Aliases.size(), 2u);
  EXPECT_EQ(kRules.Aliases.at("zh_HK"), "zh_TW");
  EXPECT_TRUE(ReadLanguageRules("").Fallback.empty());
}

}  // namespace
}  // namespace quenlow
