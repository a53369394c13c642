// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniWritePlan.h"

#include <algorithm>
#include <stdexcept>

#include "scores/IniLineScanner.h"

namespace quenlow {
namespace {

// Where the key's line stands in the source, or where one would go.
struct KeyPlace {
  bool SectionFound = false;
  bool KeyFound = false;
  ini::LineSpan KeyLine;
  std::string KeySpelling;
  ini::LineSpan Anchor;  // the last key line of the section, or its section line
  // Of the whole source, which is read to its end only when the section is not there.
  bool EndsWithBreak = true;
  std::uint64_t Size = 0;
  bool ReadFailed = false;
};

KeyPlace FindKeyPlace(ByteSource& source, const WriteNames& names) {
  KeyPlace place;
  ini::LineScanner scanner(source);
  ini::LineParser line;
  ini::LineSpan span;
  while (scanner.Next(line, span)) {
    place.EndsWithBreak = span.Terminated;
    if (line.Kind() == ini::LineKind::kSection) {
      // Only the first section of the name counts, so its end ends the search.
      if (place.SectionFound) return place;
      const ini::TrimmedText& name = line.SectionName();
      place.SectionFound = name.Complete() && ini::SameName(name.Kept(), names.Section);
      if (place.SectionFound) place.Anchor = span;
    } else if (place.SectionFound && line.Kind() == ini::LineKind::kKey) {
      place.Anchor = span;
      if (line.Key().Complete() && ini::SameName(line.Key().Kept(), names.Key)) {
        place.KeyFound = true;
        place.KeyLine = span;
        place.KeySpelling = line.Key().Kept();
        return place;
      }
    }
  }
  place.Size = scanner.Offset();
  place.ReadFailed = scanner.ReadFailed();
  return place;
}

}  // namespace

WriteNames CheckedWriteNames(const std::string& section, const std::string& key) {
  WriteNames names{ini::CheckedName(section, "section"), ini::CheckedName(key, "key")};
  if (names.Section.find(']') != std::string::npos)
    throw std::invalid_argument("section name holds \"]\"");
  if (names.Key.find('=') != std::string::npos ||
      (!names.Key.empty() && (names.Key[0] == ';' || names.Key[0] == '[')))
    throw std::invalid_argument("key name cannot stand at the start of a key line");
  return names;
}

std::optional<Edit> PlanWrite(ByteSource* current, const WriteNames& names,
                              const std::string& value) {
  // A line break inside the value would start new lines of the file.
  std::string flat = value;
  std::replace(flat.begin(), flat.end(), '\r', ' ');
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  const std::string keyLine = names.Key + "=" + flat + "\r\n";
  const std::string sectionLine = "[" + names.Section + "]\r\n";

  if (current == nullptr) return Edit{0, 0, sectionLine + keyLine};
  const KeyPlace found = FindKeyPlace(*current, names);
  if (found.ReadFailed) return std::nullopt;
  if (found.KeyFound)
    return Edit{found.KeyLine.Start, found.KeyLine.Next, found.KeySpelling + "=" + flat + "\r\n"};
  if (found.SectionFound) {
    const std::uint64_t at = found.Anchor.Next;
    return Edit{at, at, (found.Anchor.Terminated ? "" : "\r\n") + keyLine};
  }
  return Edit{found.Size, found.Size,
              std::string(found.EndsWithBreak ? "" : "\r\n") + sectionLine + keyLine};
}

}  // namespace quenlow
