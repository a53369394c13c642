// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the score-file syntax in memory, with no file system in the way,
// and aborts when the game's reader and the independent one in tests/support read a value
// apart or place a write apart, when a planned write, applied to the bytes, does not read back
// as written or changes another value, or when a value read as a record holder's name would
// read as another name once saved. The last bytes of the input choose which few sections and
// keys are read, which one is written and how many bytes the game's reader gets at a time, so
// that the fuzzer steers those choices too while the front of a seed stays a plain score file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/IniRead.h"
#include "scores/IniWritePlan.h"
#include "scores/NameText.h"
#include "scores/ProfileInteger.h"
#include "tests/fuzz/FuzzProbes.h"
#include "tests/support/IniOracle.h"
#include "tests/support/MemorySource.h"

namespace {

using namespace quenlow;
using namespace quenlow::fuzz;
using quenlow::testing::MemorySource;

constexpr std::size_t kNames = kSections.size() * kKeys.size();
// How many names one input reads; the first of them is the one written.
constexpr std::size_t kChosen = 3;

using Values = std::vector<std::optional<std::string>>;

// Name n is section n / kKeys.size() with key n % kKeys.size().
const char* SectionOf(std::size_t n) {
  return kSections[n / kKeys.size()];
}
const char* KeyOf(std::size_t n) {
  return kKeys[n % kKeys.size()];
}

// What the input's last bytes choose (name 0 and whole reads for bytes the input lacks), and
// the file that comes before them.
struct Choice {
  std::array<std::size_t, kChosen> Names{};
  std::size_t Step = 64 * 1024;  // how many bytes the game's reader gets at a time
  std::string_view File;
};

Choice Choose(std::string_view input) {
  Choice choice;
  auto take = [&input] {
    const unsigned char last = input.empty() ? 0 : static_cast<unsigned char>(input.back());
    if (!input.empty()) input.remove_suffix(1);
    return last;
  };
  for (std::size_t& name : choice.Names) name = take() % kNames;
  // Now and then a few bytes at a time, so that lines, line breaks and the byte-order mark
  // cross the reads.
  if (const unsigned char step = take(); step < 32) choice.Step = 1 + step % 8;
  choice.File = input;
  return choice;
}

// The chosen names read in one pass, each checked against the independent reader, taken a
// byte at a time for a change.
Values ReadChosen(const Choice& choice, std::string_view bytes) {
  std::vector<ValueQuery> queries;
  for (const std::size_t n : choice.Names) queries.push_back({SectionOf(n), KeyOf(n)});
  MemorySource source(bytes);
  Values values = ReadValues(source, queries);
  for (std::size_t i = 0; i < kChosen; ++i) {
    const oracle::Lookup found =
        oracle::FindKey(bytes, queries[i].Section, queries[i].Key, i == 0 ? 1 : 64 * 1024);
    Require(values[i] == (found.KeyFound ? std::optional(found.Value) : std::nullopt),
            "the game's reader and the independent one read a value apart");
    if (values[i]) (void)ParseProfileInteger(*values[i], -1);
  }
  return values;
}

// The write lands where the independent reader finds the key, or where it would go.
void CheckPlace(const Edit& edit, std::string_view bytes, const WriteNames& names) {
  const oracle::Lookup found = oracle::FindKey(bytes, names.Section, names.Key);
  std::uint64_t begin = found.Size;
  std::uint64_t end = found.Size;
  if (found.KeyFound) {
    begin = found.KeyLine.Start;
    end = found.KeyLine.Next;
  } else if (found.SectionFound) {
    begin = end = found.Anchor.Next;
  }
  Require(edit.CutBegin == begin && edit.CutEnd == end,
          "the game's writer and the independent reader place a write apart");
}

// Whatever a file holds, the name read from it is text that a save keeps as it is.
void CheckName(NameText& names, const std::optional<std::string>& read) {
  if (!read) return;
  const std::string name = names.FromFileBytes(*read);
  Require(names.FromFileBytes(names.ToFileBytes(name)) == name, "a name changes when it is saved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Opened once for the run, as the records open theirs once for the whole game.
  static NameText converters;
  const Choice choice = Choose({reinterpret_cast<const char*>(data), size});
  const std::string_view before = choice.File;
  const Values valuesBefore = ReadChosen(choice, before);
  for (const std::optional<std::string>& value : valuesBefore) CheckName(converters, value);

  const std::size_t written = choice.Names[0];
  const WriteNames names = CheckedWriteNames(SectionOf(written), KeyOf(written));
  // A plain value, so that what reads back is the value itself.
  const std::string value = "v" + std::to_string(size);
  MemorySource current(before, choice.Step);
  const std::optional<Edit> edit = PlanWrite(&current, names, value);
  Require(edit.has_value(), "memory cannot fail to read");
  Require(edit->CutBegin <= edit->CutEnd && edit->CutEnd <= before.size(), "an edit out of range");
  CheckPlace(*edit, before, names);

  std::string after(before.substr(0, edit->CutBegin));
  after.append(edit->Text).append(before.substr(edit->CutEnd));
  const Values valuesAfter = ReadChosen(choice, after);
  for (std::size_t i = 0; i < kChosen; ++i) {
    const std::size_t n = choice.Names[i];
    if (SameName(SectionOf(n), SectionOf(written)) && SameName(KeyOf(n), KeyOf(written))) {
      Require(valuesAfter[i] == value, "a written value does not read back");
    } else {
      Require(valuesAfter[i] == valuesBefore[i], "a value that was not written changed");
    }
  }
  (void)ParseProfileInteger(std::string(before), 0);
  return 0;
}
