// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The phrases as the translation tools draw them from the code: each under a context that says
// what kind of text it is, each with a wording and a note for translators that says what each
// of its pieces holds, and the stage names the game looks up by number among them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/translations/CataloguePhrases.h"
#include "ui/Texts.h"

namespace quenlow::testing {
namespace {

TEST(TextCatalogues, EachPhraseHasAContextAWordingAndANoteNamingItsPieces) {
  const std::vector<CataloguePhrase> phrases = CataloguePhrases(CatalogueSource("en"));
  ASSERT_FALSE(phrases.empty()) << CatalogueSource("en").toStdString();
  std::set<std::pair<std::string, std::string>> seen;
  for (const CataloguePhrase& phrase : phrases) {
    EXPECT_FALSE(phrase.Context.empty()) << phrase.Source;
    EXPECT_FALSE(phrase.Source.empty()) << phrase.Context;
    EXPECT_FALSE(phrase.Note.empty()) << "no note for translators: " << phrase.Source;
    for (char piece = '1'; piece <= '9'; ++piece) {
      const std::string placeholder{'%', piece};
      if (phrase.Source.find(placeholder) == std::string::npos) continue;
      EXPECT_NE(phrase.Note.find(placeholder), std::string::npos)
          << "the note does not say what " << placeholder << " holds: " << phrase.Source;
    }
    seen.insert({phrase.Context, phrase.Source});
  }
  for (int stage = 1; stage <= 9; ++stage) {
    EXPECT_TRUE(seen.contains({"Stage name", std::string(StageName(stage).Source)})) << stage;
  }
}

}  // namespace
}  // namespace quenlow::testing
