// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniText.h"

#include <algorithm>
#include <stdexcept>

namespace quenlow::ini {
namespace {

unsigned char FoldCase(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string TrimBlanks(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::string CheckedName(const std::string& name, const char* what) {
  std::string trimmed = TrimBlanks(name);
  if (trimmed.size() > kMaxNameBytes)
    throw std::invalid_argument(std::string(what) + " name is too long");
  if (trimmed.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    throw std::invalid_argument(std::string(what) + " name holds a line break or NUL");
  return trimmed;
}

void TrimmedText::Clear() {
  kept_.clear();
  pending_.clear();
  pendingLength_ = 0;
  length_ = 0;
  last_ = 0;
}

void TrimmedText::Add(std::string_view run) {
  const char* bytes = run.data();
  const std::size_t count = run.size();
  std::size_t begin = 0;
  // Blanks before the text are dropped.
  if (length_ == 0)
    while (begin < count && IsBlank(static_cast<unsigned char>(bytes[begin]))) ++begin;
  std::size_t end = count;
  while (end > begin && IsBlank(static_cast<unsigned char>(bytes[end - 1]))) --end;
  if (end > begin) {
    // The run ends in a non-blank, so the blanks held back and those inside it all count.
    Keep(pending_.data(), pending_.size());
    length_ += pendingLength_;
    pending_.clear();
    pendingLength_ = 0;
    Keep(bytes + begin, end - begin);
    length_ += end - begin;
    last_ = static_cast<unsigned char>(bytes[end - 1]);
  }
  // Blanks after the last non-blank are held back, as far as they could still be kept.
  const std::size_t blanks = count - std::max(begin, end);
  if (blanks == 0) return;
  if (kept_.size() < cap_)
    pending_.append(bytes + (count - blanks), std::min(blanks, cap_ - pending_.size()));
  pendingLength_ += blanks;
}

void TrimmedText::Keep(const char* bytes, std::size_t count) {
  kept_.append(bytes, std::min(count, cap_ - kept_.size()));
}

}  // namespace quenlow::ini
