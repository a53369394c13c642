// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A second reader of the score file, kept apart from the game's own so that each can be
// checked against the other: it takes the bytes one at a time through a small state machine,
// where the game's reader takes runs of them, and it shares no code with scores/, its text
// rules included. It answers one lookup at a time, with where the key's line lies.
//
// The rules: section and key names match without regard to ASCII case; blanks (space, tab)
// around keys, values and inside section brackets are trimmed; one outer pair of matching
// quotes is taken off a value; only the first section of a name and the first key of a name
// in it count; ";" starts a comment line; CR LF, LF and CR end lines alike; a UTF-8 byte-order
// mark is skipped; values are cut to their first 2047 bytes, names longer than 1024 bytes
// match nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quenlow::oracle {

// Where a line lies in the bytes: [Start, End) is its text, [End, Next) its line break,
// which the last line may lack.
struct LineSpan {
  std::uint64_t Start = 0, End = 0, Next = 0;
  bool Terminated = false;
};

// What the bytes hold for one section and key.
struct Lookup {
  bool SectionFound = false;
  bool KeyFound = false;
  LineSpan KeyLine;
  std::string KeySpelling;
  std::string Value;
  LineSpan Anchor;            // the last key line of the section, or its section line
  bool EndsWithBreak = true;  // set when all the bytes were read
  std::uint64_t Size = 0;     // likewise
};

// `section` and `key` without blanks around them. The bytes are read `step` at a time, so that
// lines and the byte-order mark cross the reads.
Lookup FindKey(std::string_view bytes, const std::string& section, const std::string& key,
               std::size_t step = 64 * 1024);

}  // namespace quenlow::oracle
