// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniFile.h"

#include "scores/FileSource.h"
#include "scores/IniText.h"
#include "scores/IniWritePlan.h"

namespace quenlow {

std::vector<std::optional<std::string>> IniFile::ReadValues(
    std::span<const ValueQuery> queries) const {
  // The names are checked before the file is opened, so a bad name throws std::invalid_argument
  // even when there is no file.
  std::vector<ValueQuery> checked;
  for (const ValueQuery& query : queries)
    checked.push_back(
        {ini::CheckedName(query.Section, "section"), ini::CheckedName(query.Key, "key")});
  FileSource file;
  // No file, or no regular one: one empty answer per query, in the same order.
  if (!file.OpenRegular(path_)) return std::vector<std::optional<std::string>>(queries.size());
  return quenlow::ReadValues(file, checked);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  const WriteNames names = CheckedWriteNames(section, key);
  // The replacement is opened first, so the plan reads the very descriptor that Commit copies
  // from; Current() is null when the file does not exist yet.
  FileReplacement replacement(path_, calls_);
  const std::optional<Edit> edit = PlanWrite(replacement.Current(), names, value);
  // A plan that cannot be made is reported as this path's WriteError, and the file stays
  // untouched.
  if (!edit) throw replacement.Refused();
  replacement.Commit(*edit);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
  // Written in decimal, a minus sign first when negative: -5 becomes "-5".
  WriteString(section, key, std::to_string(value));
}

}  // namespace quenlow
