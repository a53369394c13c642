// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The syntax of the score file, apart from any file: lines are scanned from a byte source, so
// that the same rules read a file on disk or bytes in memory.
//
// Section and key names match without regard to ASCII case; blanks (space, tab) around keys,
// values and inside section brackets are trimmed; one outer pair of matching quotes is taken
// off a value; only the first section of a name and the first key of a name in it count; ";"
// starts a comment line; CR LF, LF and CR end lines alike; a UTF-8 byte-order mark is skipped;
// values are cut to their first 2047 bytes. The source is streamed, so a huge file costs time
// in proportion to its size but no more memory than a few buffers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scores/ByteSource.h"

namespace quenlow {

// A value is read through a buffer of this many bytes, its terminating NUL included.
inline constexpr std::size_t kIniValueBufferSize = 2048;
// Longest section or key name the file layer takes; longer names are a programming error.
inline constexpr std::size_t kIniMaxNameBytes = 1024;

// Room for the whole of a small file (and the end-of-file read after it), at most one chunk.
std::size_t BufferSizeFor(std::uint64_t sourceSize);

// Bytes in memory. They must outlive the source.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  long Read(char* buffer, std::size_t room) override;
  std::uint64_t Size() const override { return bytes_.size(); }
  std::optional<std::string_view> TakeAll() override { return std::exchange(bytes_, {}); }

 private:
  std::string_view bytes_;
};

// Where a line lies in the source: [start, end) is its text, [end, next) its line break.
struct LineSpan {
  std::uint64_t Start = 0;
  std::uint64_t End = 0;
  std::uint64_t Next = 0;
  bool Terminated = false;

  bool operator==(const LineSpan&) const = default;
};

// What a source holds for one section and key, and where a write would go.
struct Lookup {
  bool SectionFound = false;
  bool KeyFound = false;
  LineSpan KeyLine;
  std::string KeySpelling;
  std::string Value;
  LineSpan Anchor;            // the last key line of the section, or its section line
  bool EndsWithBreak = true;  // set when the whole source was read
  std::uint64_t Size = 0;     // likewise
  bool ReadFailed = false;

  bool operator==(const Lookup&) const = default;
};

// Reads the source from where it stands, looking for the key in the first section of the
// name. `section` and `key` are names as CheckedName gives them.
Lookup FindKey(ByteSource& source, const std::string& section, const std::string& key);

// One section and key to look for, names as CheckedName gives them; the names must outlive
// the lookups made of them.
struct KeyQuery {
  std::string_view Section;
  std::string_view Key;
};

// Lookups gathered for one pass over a source, grouped once by section name and, within a
// section, by key name, names matching as in the file, so that a pass compares each line with
// each distinct name once. Whoever runs the same lookups over many sources makes this once.
class KeyQueries {
 public:
  explicit KeyQueries(std::span<const KeyQuery> queries);

  // One section name and its key names, Keys[FirstKey, FirstKey + KeyCount).
  struct SectionGroup {
    std::string_view Section;
    std::size_t FirstKey = 0;
    std::size_t KeyCount = 0;
  };
  // The groups as a pass reads them. The queries that ask for key name k are
  // Askers[AskerStarts[k], AskerStarts[k + 1]).
  struct Groups {
    std::size_t Count = 0;
    std::span<const SectionGroup> Sections;
    std::span<const std::string_view> Keys;
    std::span<const std::size_t> AskerStarts;
    std::span<const std::size_t> Askers;
  };

  Groups View() const { return {count_, sections_, keys_, askerStarts_, askers_}; }

 private:
  std::size_t count_ = 0;
  std::vector<SectionGroup> sections_;
  std::vector<std::string_view> keys_;
  std::vector<std::size_t> askerStarts_;
  std::vector<std::size_t> askers_;
};

// Many lookups in one pass over the source: found[i] is exactly what FindKey gives for query
// i on the same source, and the source is read only as far as the last of them needs. FindKey
// is the case of one query. `found` holds an entry for each query (std::invalid_argument
// otherwise).
void FindKeys(ByteSource& source, const KeyQueries& queries, std::span<Lookup> found);

// A section or key name without its blanks. Names holding CR, LF or NUL, or longer than
// kIniMaxNameBytes, throw std::invalid_argument (no line of a file could ever hold them).
std::string CheckedName(const std::string& name, const char* what);

// The section and key a write goes to. Besides the rules for reading, a key may not hold "="
// or begin with ";" or "[", and a section name may not hold "]" (std::invalid_argument).
struct WriteNames {
  std::string Section;
  std::string Key;
};
WriteNames CheckedWriteNames(const std::string& section, const std::string& key);

// The edit that sets the key to the value: the key's line is rewritten in the spelling the
// file has, or a key line is added after the section's last key, or a section is added at the
// end. CR and LF in the value are written as blanks, so that a value can never add lines.
// `current` is the file as it is, read from its start, or null when there is none yet. No
// edit when reading the file failed.
std::optional<Edit> PlanWrite(ByteSource* current, const WriteNames& names,
                              const std::string& value);

}  // namespace quenlow
