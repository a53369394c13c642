// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the score file compares and trims its text: blanks are spaces and tabs, names match
// without regard to ASCII case (the bytes of double-byte characters compare as they are), and
// a run of text keeps at most a fixed number of bytes however long it is.
//
// A value is handed out as the profile functions of the game's first platform did, through a
// buffer of 2048 bytes: at most its first 2047 bytes. A name longer than 1024 bytes matches no
// name the game asks for.

#include <cstddef>
#include <string>
#include <string_view>

namespace quenlow::ini {

inline constexpr std::size_t kMaxValueBytes = 2047;
inline constexpr std::size_t kMaxNameBytes = 1024;

inline bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t';
}

bool SameName(std::string_view a, std::string_view b);
std::string TrimBlanks(const std::string& text);

// A section or key name without its blanks. Names holding CR, LF or NUL, or longer than
// kMaxNameBytes, throw std::invalid_argument (no line of a file could ever hold them).
std::string CheckedName(const std::string& name, const char* what);

// A run of text without its leading and trailing blanks, of which at most `cap` bytes are
// kept however long the run is. Blanks are held back until a non-blank follows them, so that
// trailing blanks never count.
class TrimmedText {
 public:
  explicit TrimmedText(std::size_t cap) : cap_(cap) {}

  void Clear();
  // The next bytes of the run, which may end anywhere, even between two blanks.
  void Add(std::string_view bytes);

  const std::string& Kept() const { return kept_; }
  std::size_t Length() const { return length_; }
  bool Complete() const { return kept_.size() == length_; }
  unsigned char Last() const { return last_; }

 private:
  void Keep(const char* bytes, std::size_t count);

  std::size_t cap_;
  std::string kept_;
  std::string pending_;
  std::size_t pendingLength_ = 0;
  std::size_t length_ = 0;
  unsigned char last_ = 0;
};

}  // namespace quenlow::ini
