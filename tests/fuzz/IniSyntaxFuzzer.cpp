// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the score-file syntax in memory, with no file system in the way,
// and aborts when a planned write, applied to the bytes, does not read back as written or
// changes another value, when a value read as a record holder's name would read as another
// name once saved, or when a lookup made among the many of one pass differs from the same
// lookup made alone. Every spelling is read in one pass before the write and one after it.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scores/IniSyntax.h"
#include "scores/NameText.h"
#include "scores/ProfileInteger.h"
#include "tests/fuzz/FuzzProbes.h"

namespace {

using namespace quenlow;
using namespace quenlow::fuzz;

constexpr std::size_t kReads = kSections.size() * kKeys.size();
using Lookups = std::array<Lookup, kReads>;

std::array<WriteNames, kReads> CheckedNames() {
  std::array<WriteNames, kReads> names;
  for (std::size_t s = 0; s < kSections.size(); ++s)
    for (std::size_t k = 0; k < kKeys.size(); ++k)
      names[s * kKeys.size() + k] = CheckedWriteNames(kSections[s], kKeys[k]);
  return names;
}

std::array<KeyQuery, kReads> QueriesOf(const std::array<WriteNames, kReads>& names) {
  std::array<KeyQuery, kReads> queries;
  for (std::size_t i = 0; i < kReads; ++i) queries[i] = KeyQuery{names[i].Section, names[i].Key};
  return queries;
}

// sameRead[w][r]: a write to the names of read w is a write to the names of read r, by the
// fuzzers' own rule for names.
std::array<std::array<bool, kReads>, kReads> SameReads() {
  std::array<std::array<bool, kReads>, kReads> same{};
  for (std::size_t w = 0; w < kReads; ++w)
    for (std::size_t r = 0; r < kReads; ++r)
      same[w][r] = SameName(kSections[w / kKeys.size()], kSections[r / kKeys.size()]) &&
                   SameName(kKeys[w % kKeys.size()], kKeys[r % kKeys.size()]);
  return same;
}

// firstOfName[r]: the first read of the names that read r reads, r itself when it is the first.
std::array<std::size_t, kReads> FirstOfName(
    const std::array<std::array<bool, kReads>, kReads>& same) {
  std::array<std::size_t, kReads> first{};
  for (std::size_t r = 0; r < kReads; ++r) {
    first[r] = 0;
    while (!same[r][first[r]]) ++first[r];
  }
  return first;
}

// What stays the same for the whole run, made once: the names checked as the game checks
// them, the lookups of every section and key spelling (read i is section i / kKeys.size(),
// key i % kKeys.size()), which reads a write reaches, and the name converters, opened once as
// the records open theirs once for the whole game.
struct Run {
  Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  const std::array<WriteNames, kReads> names = CheckedNames();
  const std::array<KeyQuery, kReads> queries = QueriesOf(names);
  const KeyQueries lookups{queries};
  const std::array<std::array<bool, kReads>, kReads> sameRead = SameReads();
  const std::array<std::size_t, kReads> firstOfName = FirstOfName(sameRead);
  NameText converters;
  Lookups before;  // what the input holds
  Lookups after;   // what it holds once the write is applied
  // Room for the input with the write applied, and for the input as text, kept between
  // inputs so that they are not allocated anew for each.
  std::string written;
  std::string text;
};

// Every section and key spelling, read in one pass, and each value found as the game takes
// a number (once a name: its other spellings hold the same value, as the caller checks).
void ReadAll(const Run& run, std::string_view bytes, Lookups& found) {
  MemorySource source(bytes);
  FindKeys(source, run.lookups, found);
  for (std::size_t i = 0; i < kReads; ++i) {
    Require(!found[i].ReadFailed, "memory cannot fail to read");
    if (run.firstOfName[i] == i && found[i].KeyFound) (void)ParseProfileInteger(found[i].Value, -1);
  }
}

// A lookup among the many of a pass over `bytes` found what the same lookup alone finds.
void CheckAgainstOneLookup(const Run& run, std::string_view bytes, std::size_t i) {
  MemorySource one(bytes);
  const Lookup alone = FindKey(one, run.names[i].Section, run.names[i].Key);
  const Lookup& many = run.before[i];
  auto same = [](const LineSpan& a, const LineSpan& b) {
    return a.Start == b.Start && a.End == b.End && a.Next == b.Next && a.Terminated == b.Terminated;
  };
  Require(alone.SectionFound == many.SectionFound && alone.KeyFound == many.KeyFound &&
              same(alone.KeyLine, many.KeyLine) && alone.KeySpelling == many.KeySpelling &&
              alone.Value == many.Value && same(alone.Anchor, many.Anchor) &&
              alone.EndsWithBreak == many.EndsWithBreak && alone.Size == many.Size,
          "a lookup among many differs from the same lookup alone");
}

// Whatever a file holds, the name read from it is text that a save keeps as it is.
void CheckName(NameText& names, const Lookup& read) {
  if (!read.KeyFound) return;
  const std::string name = names.FromFileBytes(read.Value);
  Require(names.FromFileBytes(names.ToFileBytes(name)) == name, "a name changes when it is saved");
}

bool SameValue(const Lookup& a, const Lookup& b) {
  return a.KeyFound == b.KeyFound && (!a.KeyFound || a.Value == b.Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Run run;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The standard library's hash, built without the fuzzer's coverage, so that choosing the
  // write costs no coverage callback a byte.
  const std::uint64_t hash = std::hash<std::string_view>{}(input);
  const std::size_t written = (hash % kSections.size()) * kKeys.size() + (hash >> 8) % kKeys.size();
  // A plain value, so that what reads back is the value itself.
  const std::string value = "v" + std::to_string(hash >> 40);

  ReadAll(run, input, run.before);
  CheckAgainstOneLookup(run, input, (hash >> 16) % kReads);
  // Reads of one name in other spellings find the same value, which is checked once.
  for (std::size_t i = 0; i < kReads; ++i) {
    const std::size_t first = run.firstOfName[i];
    if (first == i) {
      CheckName(run.converters, run.before[i]);
    } else {
      Require(SameValue(run.before[i], run.before[first]), "spellings of one name read apart");
    }
  }
  MemorySource current(input);
  const std::optional<Edit> edit = PlanWrite(&current, run.names[written], value);
  Require(edit.has_value(), "memory cannot fail to read");
  Require(edit->CutBegin <= edit->CutEnd && edit->CutEnd <= input.size(), "an edit out of range");
  std::string& after = run.written;
  after.assign(input.substr(0, edit->CutBegin))
      .append(edit->Text)
      .append(input.substr(edit->CutEnd));
  ReadAll(run, after, run.after);
  for (std::size_t i = 0; i < kReads; ++i) {
    if (run.sameRead[written][i]) {
      Require(run.after[i].KeyFound && run.after[i].Value == value,
              "a written value does not read back");
    } else {
      Require(SameValue(run.after[i], run.before[i]), "a value that was not written changed");
    }
  }
  (void)ParseProfileInteger(run.text.assign(input), 0);
  return 0;
}
