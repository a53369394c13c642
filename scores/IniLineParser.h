// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One line of the score file, told apart as its bytes arrive: a comment (";" first), a
// section line "[name]", a key line "key=value" split at its first "=", or anything else.
// A line that begins with "[" is a section name and a key at once until it shows which it
// is: its first "]" makes it a section line, even after an "=" ("[a=b]" names the section
// "a=b"); without one, its first "=" makes it a key line whose key begins with the "[".

#include <string>
#include <string_view>

#include "scores/IniText.h"

namespace quenlow::ini {

enum class LineKind { kOther, kSection, kKey };

class LineParser {
 public:
  // A new line begins.
  void Begin();
  // The next bytes of the line, its line break excluded.
  void Feed(std::string_view bytes);

  LineKind Kind() const { return kind_; }
  const TrimmedText& SectionName() const { return section_; }
  const TrimmedText& Key() const { return key_; }
  // The value of a key line as the profile functions hand it out: one outer pair of matching
  // quotes taken off, then cut to kMaxValueBytes.
  std::string Value() const;

 private:
  enum class Part { kLead, kName, kValue, kDone };

  void TakeLead(std::string_view& bytes);
  void TakeName(std::string_view& bytes);
  void TakeValue(std::string_view& bytes);

  Part part_ = Part::kLead;
  LineKind kind_ = LineKind::kOther;
  bool bracket_ = false;  // the line began with "["
  TrimmedText section_{kMaxNameBytes};
  TrimmedText key_{kMaxNameBytes};
  // One byte more than a value can keep, for an opening quote that is taken off.
  TrimmedText value_{kMaxValueBytes + 1};
};

}  // namespace quenlow::ini
