// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An INI file read and written in place, line by line, the way the Windows
// private-profile functions do it. Nothing is cached: every call goes to the file. The rules
// of the syntax are in IniRead.h and IniWritePlan.h; how a file is replaced is in
// FileReplace.h.
//
// Writing: only the line of the key changes (or a line, or a section, is added); every other
// byte of the file stays. The file is replaced whole, so that a crash leaves either the old
// file or the new one, never half of one; it keeps its permissions.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "scores/FileReplace.h"
#include "scores/IniRead.h"

namespace quenlow {

class IniFile {
 public:
  // `calls` makes the system calls of each save (SaveCalls.h); null for the real ones.
  explicit IniFile(std::string path, SaveCalls* calls = nullptr)
      : path_(std::move(path)), calls_(calls) {}
  const std::string& Path() const { return path_; }

  // The values of the queries, read in one pass over one opening of the file, so that they
  // all come from the same version of it. Reads never fail: a missing, unreadable or odd file
  // holds no values. Blanks around the section and key names asked for are ignored. Names
  // holding CR, LF or NUL, or longer than 1024 bytes, throw std::invalid_argument (no line of a
  // file could ever hold them).
  std::vector<std::optional<std::string>> ReadValues(std::span<const ValueQuery> queries) const;

  // Throw WriteError when the system refuses the write (see FileReplacement); nothing of the
  // file changes then. CR and LF in the value are written as blanks, so that a value can never
  // add lines to the file. Besides the rules for reading, a key may not hold "=" or begin
  // with ";" or "[", and a section name may not hold "]" (std::invalid_argument).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);

 private:
  std::string path_;
  SaveCalls* calls_;
};

}  // namespace quenlow
