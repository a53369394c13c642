// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One value read from a score file, as the tests ask for them one at a time; the game reads
// all of its values in one go.

#include <cstdint>
#include <string>

#include "scores/IniFile.h"
#include "scores/ProfileInteger.h"

namespace quenlow::testing {

inline std::string ReadString(const IniFile& file, const std::string& section,
                              const std::string& key, const std::string& fallback) {
  const ValueQuery query{section, key};
  return file.ReadValues({&query, 1})[0].value_or(fallback);
}

// As the game reads a score: a missing or empty value, or one that is no number, gives the
// fallback.
inline std::int32_t ReadInteger(const IniFile& file, const std::string& section,
                                const std::string& key, std::int32_t fallback) {
  return ParseProfileInteger(ReadString(file, section, key, ""), fallback);
}

}  // namespace quenlow::testing
