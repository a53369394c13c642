// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniLineParser.h"

#include <algorithm>

namespace quenlow::ini {

void LineParser::Begin() {
  part_ = Part::kLead;
  kind_ = LineKind::kOther;
  bracket_ = false;
  section_.Clear();
  key_.Clear();
  value_.Clear();
}

void LineParser::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    switch (part_) {
      case Part::kLead:
        TakeLead(bytes);
        break;
      case Part::kName:
        TakeName(bytes);
        break;
      case Part::kValue:
        TakeValue(bytes);
        break;
      case Part::kDone:
        return;
    }
  }
}

// The blanks before the first byte that counts, and that byte.
void LineParser::TakeLead(std::string_view& bytes) {
  const std::size_t first = bytes.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    bytes = {};
    return;
  }
  bytes.remove_prefix(first);
  if (bytes[0] == ';') {
    part_ = Part::kDone;
    return;
  }
  part_ = Part::kName;
  bracket_ = bytes[0] == '[';
  if (bracket_) {
    // Not part of a section name, but the key's first byte should the line be a key line.
    key_.Add(bytes.substr(0, 1));
    bytes.remove_prefix(1);
  }
}

// Up to the first "=", or up to the "]" of a bracket line that comes before it.
void LineParser::TakeName(std::string_view& bytes) {
  const std::size_t stop = bytes.find_first_of(bracket_ ? "]=" : "=");
  const std::string_view run = bytes.substr(0, stop);
  key_.Add(run);
  if (bracket_) section_.Add(run);
  if (stop == std::string_view::npos) {
    bytes = {};
    return;
  }
  if (bytes[stop] == ']') {
    kind_ = LineKind::kSection;
    part_ = Part::kDone;
    return;
  }
  if (bracket_) section_.Add("=");
  kind_ = LineKind::kKey;
  part_ = Part::kValue;
  bytes.remove_prefix(stop + 1);
}

// The rest of the line, in which a bracket line's first "]" still makes it a section line.
void LineParser::TakeValue(std::string_view& bytes) {
  const std::size_t close = bracket_ ? bytes.find(']') : std::string_view::npos;
  const std::string_view run = bytes.substr(0, close);
  value_.Add(run);
  if (bracket_) section_.Add(run);
  if (close != std::string_view::npos) {
    kind_ = LineKind::kSection;
    part_ = Part::kDone;
  }
  bytes = {};
}

std::string LineParser::Value() const {
  std::string_view kept = value_.Kept();
  // Whether the value is quoted is told by its last byte, even one past what was kept.
  const bool quoted = value_.Length() >= 2 && (kept.front() == '"' || kept.front() == '\'') &&
                      value_.Last() == static_cast<unsigned char>(kept.front());
  const std::size_t length = quoted ? value_.Length() - 2 : value_.Length();
  if (quoted) kept.remove_prefix(1);
  return std::string(kept.substr(0, std::min(length, kMaxValueBytes)));
}

}  // namespace quenlow::ini
