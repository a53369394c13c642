// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniRead.h"

#include "scores/IniLineScanner.h"

namespace quenlow {

std::vector<std::optional<std::string>> ReadValues(ByteSource& source,
                                                   std::span<const ValueQuery> queries) {
  std::vector<std::optional<std::string>> values(queries.size());
  // Per query: whether the first section of its name has begun, and whether the line read
  // now stands in it.
  std::vector<bool> sectionBegun(queries.size());
  std::vector<bool> inSection(queries.size());
  ini::LineScanner scanner(source);
  ini::LineParser line;
  ini::LineSpan span;
  while (scanner.Next(line, span)) {
    if (line.Kind() == ini::LineKind::kSection) {
      const ini::TrimmedText& name = line.SectionName();
      for (std::size_t i = 0; i < queries.size(); ++i) {
        inSection[i] =
            !sectionBegun[i] && name.Complete() && ini::SameName(name.Kept(), queries[i].Section);
        if (inSection[i]) sectionBegun[i] = true;
      }
    } else if (line.Kind() == ini::LineKind::kKey && line.Key().Complete()) {
      for (std::size_t i = 0; i < queries.size(); ++i) {
        if (inSection[i] && !values[i] && ini::SameName(line.Key().Kept(), queries[i].Key))
          values[i] = line.Value();
      }
    }
  }
  return values;
}

}  // namespace quenlow
