// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Many lookups in one pass over a score file answer exactly as each lookup made alone, however
// the file is laid out and however its bytes arrive; a pass reads no further than its last
// lookup needs; a run of text is trimmed as if it came byte by byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scores/IniSyntax.h"
#include "scores/IniText.h"

namespace quenlow {
namespace {

using namespace std::string_literals;

// Hands out its bytes at most `step` at a time, then fails every read when `failAtEnd`.
class StepSource : public ByteSource {
 public:
  StepSource(std::string_view bytes, std::size_t step, bool failAtEnd = false)
      : bytes_(bytes), step_(step), failAtEnd_(failAtEnd) {}
  long Read(char* buffer, std::size_t room) override {
    if (bytes_.empty() && failAtEnd_) {
      ++failedReads;
      return -1;
    }
    const std::size_t count = std::min({room, step_, bytes_.size()});
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return static_cast<long>(count);
  }
  std::uint64_t Size() const override { return bytes_.size(); }
  int failedReads = 0;

 private:
  std::string_view bytes_;
  std::size_t step_;
  bool failAtEnd_;
};

void ExpectSameSpan(const LineSpan& many, const LineSpan& alone) {
  EXPECT_EQ(many.Start, alone.Start);
  EXPECT_EQ(many.End, alone.End);
  EXPECT_EQ(many.Next, alone.Next);
  EXPECT_EQ(many.Terminated, alone.Terminated);
}

void ExpectSameLookup(const Lookup& many, const Lookup& alone) {
  EXPECT_EQ(many.SectionFound, alone.SectionFound);
  EXPECT_EQ(many.KeyFound, alone.KeyFound);
  ExpectSameSpan(many.KeyLine, alone.KeyLine);
  EXPECT_EQ(many.KeySpelling, alone.KeySpelling);
  EXPECT_EQ(many.Value, alone.Value);
  ExpectSameSpan(many.Anchor, alone.Anchor);
  EXPECT_EQ(many.EndsWithBreak, alone.EndsWithBreak);
  EXPECT_EQ(many.Size, alone.Size);
  EXPECT_EQ(many.ReadFailed, alone.ReadFailed);
}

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

class ManyLookups : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ManyLookups, AnswerAsEachAlone) {
  std::vector<KeyQuery> queries;
  for (const auto& [section, key] : kAsked) queries.push_back({section, key});
  const KeyQueries prepared(queries);
  // Whole, and a byte or a few bytes at a time so that lines cross the reads.
  for (const std::size_t step : {std::size_t{1} << 20, std::size_t{1}, std::size_t{3}}) {
    SCOPED_TRACE(step);
    StepSource source(GetParam().text, step);
    std::vector<Lookup> many(queries.size());
    FindKeys(source, prepared, many);
    for (std::size_t i = 0; i < queries.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << kAsked[i].first << "/" << kAsked[i].second);
      StepSource alone(GetParam().text, step);
      ExpectSameLookup(many[i], FindKey(alone, kAsked[i].first, kAsked[i].second));
    }
  }
}

TEST_P(ManyLookups, InMemoryAnswerAsReadInSteps) {
  std::vector<KeyQuery> queries;
  for (const auto& [section, key] : kAsked) queries.push_back({section, key});
  const KeyQueries prepared(queries);
  // Bytes in memory are read where they lie; the answers go into lookups that still hold
  // another file's, long strings and all, which must leave nothing behind.
  std::vector<Lookup> many(queries.size());
  const std::string other = LongNames() + "[a]\r\nk=" + std::string(40, 'w') + "\r\n";
  MemorySource previous(other);
  FindKeys(previous, prepared, many);
  MemorySource source(GetParam().text);
  FindKeys(source, prepared, many);
  for (std::size_t i = 0; i < queries.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << kAsked[i].first << "/" << kAsked[i].second);
    StepSource stepped(GetParam().text, 3);
    const Lookup expected = FindKey(stepped, kAsked[i].first, kAsked[i].second);
    ExpectSameLookup(many[i], expected);
    // Whole, so that a field a reset forgets shows however the lookup grows.
    EXPECT_TRUE(many[i] == expected);
    MemorySource alone(GetParam().text);
    ExpectSameLookup(FindKey(alone, kAsked[i].first, kAsked[i].second), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ManyLookups,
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

TEST(ManyLookups, ReadNoFurtherThanTheLastOneNeeds) {
  const std::string text = "[easy]\r\nname=Ann\r\n[hard]\r\nname=Bo\r\n";
  const std::vector<KeyQuery> found = {{"easy", "name"}, {"hard", "name"}};
  const std::vector<KeyQuery> notAll = {{"easy", "name"}, {"hard", "score"}};

  StepSource whole(text, 4, /*failAtEnd=*/true);
  std::vector<Lookup> answers(2);
  FindKeys(whole, KeyQueries(found), answers);
  EXPECT_EQ(whole.failedReads, 0) << "a pass went on after every key was found";
  EXPECT_FALSE(answers[0].ReadFailed);
  EXPECT_FALSE(answers[1].ReadFailed);

  // The failure after the last byte reaches only the lookup still going on there.
  StepSource failing(text, 4, /*failAtEnd=*/true);
  FindKeys(failing, KeyQueries(notAll), answers);
  EXPECT_EQ(failing.failedReads, 1);
  EXPECT_TRUE(answers[0].KeyFound);
  EXPECT_FALSE(answers[0].ReadFailed);
  EXPECT_FALSE(answers[1].KeyFound);
  EXPECT_TRUE(answers[1].ReadFailed);
}

TEST(ManyLookups, NoneReadNothing) {
  StepSource source("[easy]\r\n", 4, /*failAtEnd=*/true);
  FindKeys(source, KeyQueries({}), {});
  EXPECT_EQ(source.Size(), 8u);
}

TEST(ManyLookups, WithoutRoomForEveryAnswerAreRefused) {
  const std::vector<KeyQuery> two = {{"easy", "name"}, {"hard", "name"}};
  StepSource source("[easy]\r\nname=Ann\r\n", 4);
  std::vector<Lookup> one(1);
  EXPECT_THROW(FindKeys(source, KeyQueries(two), one), std::invalid_argument);
}

// A run of text trimmed in runs, split anywhere, keeps what it keeps byte by byte.
TEST(TrimmedRuns, KeepWhatBytesKeep) {
  const std::vector<std::string> texts = {
      "", " \t ", "a", " a ", "\tab c\t", "ab  cd   ", "  abcdef  g  ", "abcdefgh"};
  for (const std::size_t cap : {std::size_t{3}, std::size_t{1024}}) {
    for (const std::string& text : texts) {
      ini::TrimmedText bytes(cap);
      for (const char c : text) bytes.Add(static_cast<unsigned char>(c));
      for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
          SCOPED_TRACE(::testing::Message() << '"' << text << "\" cap " << cap << " split at "
                                            << first << ", " << second);
          ini::TrimmedText runs(cap);
          runs.Add(text.data(), first);
          runs.Add(text.data() + first, second - first);
          runs.Add(text.data() + second, text.size() - second);
          EXPECT_EQ(runs.Kept(), bytes.Kept());
          EXPECT_EQ(runs.Length(), bytes.Length());
          EXPECT_EQ(runs.Complete(), bytes.Complete());
          EXPECT_EQ(runs.Last(), bytes.Last());
        }
      }
    }
  }
}

}  // namespace
}  // namespace quenlow
