// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a write goes in a score file: the one line it changes or adds, the rest of the file
// kept byte for byte. The file is found and read by the rules of IniRead.h.

#include <optional>
#include <string>

#include "scores/ByteSource.h"

namespace quenlow {

// The section and key a write goes to. Besides the rules for reading (CheckedName), a key may
// not hold "=" or begin with ";" or "[", and a section name may not hold "]"
// (std::invalid_argument): a line written with them would read back as another line.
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
