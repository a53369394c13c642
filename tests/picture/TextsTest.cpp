// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue of texts: the stage names, and putting pieces into a text in any order.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/Chinese.h"
#include "ui/Texts.h"

namespace quenlow::testing {
namespace {

TEST(StageName, NamesTheNineStagesAndNothingElse) {
  const char* const expected[] = {"",         "不变化",   "从上到下", "从下到上",
                                  "上下分离", "左右分离", "从右到左", "从左到右",
                                  "上下集中", "左右集中", ""};
  for (int stage = 0; stage <= 10; ++stage) {
    EXPECT_EQ(StageName(stage).Source, expected[stage]) << stage;
  }
  EXPECT_EQ(StageName(-1).Source, "");
  EXPECT_EQ(StageName(1000).Source, "");
}

TEST(Compose, PutsEachPieceWhereItsNumberStands) {
  const std::vector<std::string> two = {"A", "B"};
  const std::pair<const char*, const char*> cases[] = {
      {"第%1关：%2", "第A关：B"},
      {"%2 before %1", "B before A"},  // a translation may turn the order round
      {"%1%1", "AA"},
      {"100%% sure", "100% sure"},
      {"%3 has no piece", "%3 has no piece"},
      {"%0 and %x stay", "%0 and %x stay"},
      {"ends in %", "ends in %"},
      {"", ""},
  };
  for (const auto& [wording, expected] : cases)
    EXPECT_EQ(Compose(wording, two), expected) << wording;
  // A piece is put in as it is: a "%1" inside it is not filled again.
  EXPECT_EQ(Compose("%1-%2", {"%2", "x"}), "%2-x");
}

TEST(Render, TranslatesTheWordingAndThePhrasePiecesButNotTheLiterals) {
  const Text text(QUENLOW_TEXT("Level label", "第%1关：%2"),
                  {std::string("3"), QUENLOW_TEXT("Stage name", "从下到上")});
  EXPECT_EQ(Chinese(text), "第3关：从下到上");
  const Translate shout = [](const Phrase& phrase) {
    if (phrase.Source == "第%1关：%2") return std::string("%2 (stage %1)");
    std::string marked(1, '<');
    marked.append(phrase.Source).push_back('>');
    return marked;
  };
  EXPECT_EQ(Render(text, shout), "<从下到上> (stage 3)");

  // A text inside a text is translated with its own pieces, its %1 and %2 its own.
  const Text outer(QUENLOW_TEXT("Spoken", "%2，%1"), {Nested(text), QUENLOW_TEXT("Menu", "困难")});
  EXPECT_EQ(Chinese(outer), "困难，第3关：从下到上");
  EXPECT_EQ(Render(outer, shout), "<<困难>，<从下到上> (stage 3)>");
}

}  // namespace
}  // namespace quenlow::testing
