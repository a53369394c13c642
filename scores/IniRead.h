// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Values read from the bytes of a score file. Section and key names match without regard to
// ASCII case; blanks around keys, values and inside section brackets are trimmed; one outer
// pair of matching quotes is taken off a value; only the first section of a name and the first
// key of a name in it count; ";" starts a comment line; CR LF, LF and CR end lines alike; a
// UTF-8 byte-order mark is skipped; values are cut to their first 2047 bytes.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scores/ByteSource.h"

namespace quenlow {

// A value asked for by its section and key, names as CheckedName gives them.
struct ValueQuery {
  std::string Section;
  std::string Key;
};

// Reads the source from where it stands to its end, once, and answers each query with its
// value, or with nothing where the source holds none. What a read error left unread counts
// as not there.
std::vector<std::optional<std::string>> ReadValues(ByteSource& source,
                                                   std::span<const ValueQuery> queries);

}  // namespace quenlow
