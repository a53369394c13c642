// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the score-file syntax in memory, with no file system in the way,
// and aborts when a planned write, applied to the bytes, does not read back as written or
// changes another value, or when a value read as a record holder's name would read as another
// name once saved.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/IniSyntax.h"
#include "scores/NameText.h"
#include "scores/ProfileInteger.h"
#include "tests/fuzz/FuzzProbes.h"

namespace {

using namespace quenlow;
using namespace quenlow::fuzz;

constexpr std::size_t kReads = kSections.size() * kKeys.size();
using Values = std::array<std::optional<std::string>, kReads>;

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

// What stays the same for the whole run, made once: the names checked as the game checks
// them, the lookups of every section and key spelling (read i is section i / kKeys.size(),
// key i % kKeys.size()), and the name converters, opened once as the records open theirs once
// for the whole game.
struct Run {
  Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  const std::array<WriteNames, kReads> names = CheckedNames();
  const std::array<KeyQuery, kReads> queries = QueriesOf(names);
  const KeyQueries lookups{queries};
  NameText converters;
  std::array<Lookup, kReads> found;  // the lookups of the last pass
};

// Every section and key spelling, read in one pass; run.found keeps what the pass found.
Values ReadAll(Run& run, std::string_view bytes) {
  MemorySource source(bytes);
  FindKeys(source, run.lookups, run.found);
  Values values;
  for (std::size_t i = 0; i < kReads; ++i) {
    const Lookup& found = run.found[i];
    Require(!found.ReadFailed, "memory cannot fail to read");
    if (!found.KeyFound) continue;
    (void)ParseProfileInteger(found.Value, -1);
    values[i] = found.Value;
  }
  return values;
}

// A lookup among the many of the last pass over `bytes` found what the same lookup alone
// finds.
void CheckAgainstOneLookup(const Run& run, std::string_view bytes, std::size_t i) {
  MemorySource one(bytes);
  const Lookup alone = FindKey(one, run.names[i].Section, run.names[i].Key);
  const Lookup& many = run.found[i];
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
void CheckName(NameText& names, const std::optional<std::string>& value) {
  if (!value) return;
  const std::string name = names.FromFileBytes(*value);
  Require(names.FromFileBytes(names.ToFileBytes(name)) == name, "a name changes when it is saved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Run run;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::uint64_t hash = 1469598103934665603ull;
  for (const char c : input) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  const std::size_t section = hash % kSections.size();
  const std::size_t key = (hash >> 8) % kKeys.size();
  const std::size_t written = section * kKeys.size() + key;
  // A plain value, so that what reads back is the value itself.
  const std::string value = "v" + std::to_string(hash >> 40);

  const Values before = ReadAll(run, input);
  CheckAgainstOneLookup(run, input, (hash >> 16) % kReads);
  for (const auto& read : before) CheckName(run.converters, read);
  MemorySource current(input);
  const std::optional<Edit> edit = PlanWrite(&current, run.names[written], value);
  Require(edit.has_value(), "memory cannot fail to read");
  Require(edit->CutBegin <= edit->CutEnd && edit->CutEnd <= input.size(), "an edit out of range");
  std::string after;
  after.reserve(input.size() - (edit->CutEnd - edit->CutBegin) + edit->Text.size());
  after.append(input.substr(0, edit->CutBegin))
      .append(edit->Text)
      .append(input.substr(edit->CutEnd));
  const Values values = ReadAll(run, after);
  for (std::size_t s = 0; s < kSections.size(); ++s) {
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      const std::size_t i = s * kKeys.size() + k;
      if (SameName(kSections[s], kSections[section]) && SameName(kKeys[k], kKeys[key])) {
        Require(values[i] == value, "a written value does not read back");
      } else {
        Require(values[i] == before[i], "a value that was not written changed");
      }
    }
  }
  (void)ParseProfileInteger(std::string(input), 0);
  return 0;
}
