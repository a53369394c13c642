// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's reader answers as the independent one in tests/support, however the file is laid
// out and however its bytes arrive: every value in one pass, and where a write goes; a read
// error keeps what came before it; a run of text is trimmed wherever it is split.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/IniRead.h"
#include "scores/IniText.h"
#include "scores/IniWritePlan.h"
#include "tests/support/IniOracle.h"
#include "tests/support/MemorySource.h"

namespace quenlow {
namespace {

using namespace std::string_literals;
using testing::MemorySource;

struct LayoutCase {
  const char* label;
  std::string text;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.label;
}

// Names in several spellings of one name, names no file holds, and the empty names, so that
// groups of one name, sections that end a search while others go on, and keys found early
// and late all meet in one pass.
const std::vector<std::pair<std::string, std::string>> kAsked = {
    {"easy", "name"}, {"EASY", "NAME"}, {"easy", "score"}, {"Easy", "k"},   {"easy", "missing"},
    {"hard", "name"}, {"hard", "k"},    {"", "k"},         {"", ""},        {"x y", "name"},
    {"a", "k"},       {"A", "K"},       {"a", "[b"},       {"nowhere", "k"}};

// Names past what a name keeps and a value past what the read buffer holds.
std::string LongNames() {
  std::string text = "[";
  text.append(1100, 'e').append("]\r\n[easy]\r\n").append(1100, 'n');
  text.append("=1\r\nname=").append(3000, 'v').append("\r\n");
  return text;
}

std::optional<std::string> OracleValue(std::string_view text, const std::string& section,
                                       const std::string& key, std::size_t step) {
  const oracle::Lookup found = oracle::FindKey(text, section, key, step);
  return found.KeyFound ? std::optional(found.Value) : std::nullopt;
}

class AgainstOracle : public ::testing::TestWithParam<LayoutCase> {};

// Whole, and a byte or a few bytes at a time, so that lines cross the reads.
constexpr std::size_t kSteps[] = {std::size_t{1} << 20, 1, 3};

TEST_P(AgainstOracle, EveryValueInOnePass) {
  std::vector<ValueQuery> queries;
  for (const auto& [section, key] : kAsked) queries.push_back({section, key});
  for (const std::size_t step : kSteps) {
    SCOPED_TRACE(step);
    MemorySource source(GetParam().text, step);
    const std::vector<std::optional<std::string>> values = ReadValues(source, queries);
    ASSERT_EQ(values.size(), queries.size());
    for (std::size_t i = 0; i < queries.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << kAsked[i].first << "/" << kAsked[i].second);
      EXPECT_EQ(values[i], OracleValue(GetParam().text, kAsked[i].first, kAsked[i].second, step));
    }
  }
}

// The key's line is rewritten where it stands, a key line goes after the section's last key
// line, and a new section goes at the end, after a line break the file may lack.
TEST_P(AgainstOracle, WritesGoWhereTheKeyIs) {
  const std::string& text = GetParam().text;
  for (const auto& [section, key] : kAsked) {
    if (key.starts_with("[")) continue;  // no key that a write could make
    SCOPED_TRACE(::testing::Message() << section << "/" << key);
    const oracle::Lookup found = oracle::FindKey(text, section, key, 3);
    MemorySource source(text, 3);
    const std::optional<Edit> edit = PlanWrite(&source, CheckedWriteNames(section, key), "v");
    ASSERT_TRUE(edit.has_value());
    if (found.KeyFound) {
      EXPECT_EQ(edit->CutBegin, found.KeyLine.Start);
      EXPECT_EQ(edit->CutEnd, found.KeyLine.Next);
      EXPECT_EQ(edit->Text, found.KeySpelling + "=v\r\n");
    } else if (found.SectionFound) {
      EXPECT_EQ(edit->CutBegin, found.Anchor.Next);
      EXPECT_EQ(edit->CutEnd, found.Anchor.Next);
      EXPECT_EQ(edit->Text, (found.Anchor.Terminated ? "" : "\r\n") + key + "=v\r\n");
    } else {
      EXPECT_EQ(edit->CutBegin, found.Size);
      EXPECT_EQ(edit->CutEnd, found.Size);
      EXPECT_EQ(edit->Text,
                (found.EndsWithBreak ? "" : "\r\n") + "["s + section + "]\r\n" + key + "=v\r\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AgainstOracle,
    ::testing::Values(
        LayoutCase{"Empty", ""},
        LayoutCase{"GameFile", "[easy]\r\nname=Ann\r\nscore=120\r\n[hard]\r\nname=Bo\r\n"},
        LayoutCase{"SectionTwiceOnlyFirstCounts",
                   "[easy]\r\nscore=1\r\n[hard]\r\nk=2\r\n[EASY]\r\nname=late\r\n"},
        LayoutCase{"KeysInAnyCaseFirstWins", "[Easy]\r\nNAME=a\r\nname=b\r\nK=c\r\nk=d\r\n"},
        LayoutCase{"KeysBeforeAnySection", "k=0\r\nname=x\r\n[a]\r\nk=1"},
        LayoutCase{"BracketKeysAndOpenBrackets",
                   "[a]\r\n[b=1\r\n[b=2]\r\nk=3\r\n[easy\r\nname=4\r\n[easy]\r\n"},
        LayoutCase{"EmptyNames", "[]\r\n=empty\r\nk=e\r\n[ x y ]\r\n name = spaced \r\n"},
        LayoutCase{"CommentsBlanksAndQuotes",
                   "\xEF\xBB\xBF ; [easy]\r\n\t[ easy ]\t\r\n;name=no\r\n  name = ' q ' \r\n"},
        LayoutCase{"BareCrAndLfAndNoFinalBreak", "[hard]\rk=1\n[a]\r\r\nx=2\nk=3"},
        LayoutCase{"AllFoundBeforeTheEnd",
                   "[easy]\r\nname=1\r\nscore=2\r\nk=3\r\nmissing=4\r\n[hard]\r\nname=5\r\n"
                   "k=6\r\n[]\r\nk=7\r\n=8\r\n[x y]\r\nname=9\r\n[a]\r\nk=10\r\n[b=11\r\n"},
        LayoutCase{"LongNamesAndValues", LongNames()}));

TEST(ReadError, KeepsWhatCameBeforeIt) {
  const std::string text = "[easy]\r\nname=Ann\r\n[hard]\r\nscore=7";
  const std::vector<ValueQuery> queries = {{"easy", "name"}, {"hard", "score"}, {"hard", "name"}};
  MemorySource failing(text, 4, /*failAtEnd=*/true);
  const std::vector<std::optional<std::string>> values = ReadValues(failing, queries);
  EXPECT_EQ(failing.FailedReads, 1);
  EXPECT_EQ(values[0], "Ann");
  EXPECT_EQ(values[1], "7");
  EXPECT_EQ(values[2], std::nullopt);
  // A writer refuses to go on from a file it could not read whole.
  MemorySource again(text, 4, /*failAtEnd=*/true);
  EXPECT_FALSE(PlanWrite(&again, CheckedWriteNames("hard", "name"), "Bo").has_value());
}

// A run of text trimmed in runs, split anywhere, keeps what the whole run trimmed keeps.
TEST(TrimmedRuns, KeepWhatTheWholeRunKeeps) {
  const std::vector<std::string> texts = {
      "", " \t ", "a", " a ", "\tab c\t", "ab  cd   ", "  abcdef  g  ", "abcdefgh"};
  for (const std::size_t cap : {std::size_t{3}, std::size_t{1024}}) {
    for (const std::string& text : texts) {
      const std::string trimmed = ini::TrimBlanks(text);
      for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
          SCOPED_TRACE(::testing::Message() << '"' << text << "\" cap " << cap << " split at "
                                            << first << ", " << second);
          ini::TrimmedText runs(cap);
          const std::string_view whole(text);
          runs.Add(whole.substr(0, first));
          runs.Add(whole.substr(first, second - first));
          runs.Add(whole.substr(second));
          EXPECT_EQ(runs.Kept(), trimmed.substr(0, cap));
          EXPECT_EQ(runs.Length(), trimmed.size());
          EXPECT_EQ(runs.Complete(), trimmed.size() <= cap);
          EXPECT_EQ(runs.Last(), trimmed.empty() ? 0 : static_cast<unsigned char>(trimmed.back()));
        }
      }
    }
  }
}

}  // namespace
}  // namespace quenlow
