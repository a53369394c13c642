// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/IniOracle.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quenlow::oracle {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::size_t kMaxValueLength = 2047;
constexpr std::size_t kMaxNameBytes = 1024;

bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t';
}

// Names match without regard to ASCII case.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  return Folded(a) == Folded(b);
}

// A run of text, of which the blanks (spaces, tabs) around it do not count and at most `cap`
// bytes are kept. Every byte is held, which the short inputs of the tests allow.
class TrimmedText {
 public:
  explicit TrimmedText(std::size_t cap) : cap_(cap) {}

  void Clear() { all_.clear(); }
  void Add(unsigned char c) { all_.push_back(static_cast<char>(c)); }

  std::string Kept() const { return Trimmed().substr(0, cap_); }
  std::size_t Length() const { return Trimmed().size(); }
  bool Complete() const { return Length() <= cap_; }
  unsigned char Last() const {
    const std::string trimmed = Trimmed();
    return trimmed.empty() ? 0 : static_cast<unsigned char>(trimmed.back());
  }

 private:
  std::string Trimmed() const {
    const std::size_t begin = all_.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return all_.substr(begin, all_.find_last_not_of(" \t") + 1 - begin);
  }

  std::size_t cap_;
  std::string all_;
};

// Room for the whole of a small source (and the end-of-file read after it), at most one chunk.
std::size_t BufferSizeFor(std::uint64_t sourceSize) {
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(sourceSize + 1, 64, kChunkSize));
}

// Bytes in memory handed out at most `step` at a time.
class StepSource {
 public:
  StepSource(std::string_view bytes, std::size_t step) : bytes_(bytes), step_(step) {}
  long Read(char* buffer, std::size_t room) {
    const std::size_t count = std::min({room, step_, bytes_.size()});
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return static_cast<long>(count);
  }

 private:
  std::string_view bytes_;
  std::size_t step_;
};

enum class LineKind { kOther, kSection, kKey };

struct Line : LineSpan {
  LineKind kind = LineKind::kOther;
};

// Takes one line byte by byte and tells what it is: a comment, a section line "[name]", a key
// line "key=value" (split at the first "="), or anything else. Only what the search needs is
// collected: outside the wanted section just section lines, inside it the value of the wanted
// key alone; the rest of a line that can no longer matter is skipped.
class LineParser {
 public:
  // `wantedKey` is the key searched for while inside the wanted section, else null.
  void Begin(const std::string* wantedKey) {
    wantedKey_ = wantedKey;
    state_ = State::kLead;
    bracket_ = false;
    sectionClosed_ = false;
    hasEquals_ = false;
    keyMatched_ = false;
    key_.Clear();
    value_.Clear();
    section_.Clear();
  }

  void Feed(unsigned char c) {
    switch (state_) {
      case State::kLead:
        if (IsBlank(c)) return;
        bracket_ = (c == '[');
        if (c == ';' || (wantedKey_ == nullptr && !bracket_)) {
          state_ = State::kIgnore;
          return;
        }
        if (wantedKey_ == nullptr) {
          state_ = State::kBracketOnly;
          return;
        }
        state_ = State::kKey;
        if (bracket_) {
          // Part of the key, should the line turn out to be no section line.
          key_.Add(c);
          return;
        }
        FeedKey(c);
        return;
      case State::kBracketOnly:
        FeedBracket(c);
        return;
      case State::kKey:
        if (bracket_ && FeedBracket(c)) return;
        FeedKey(c);
        return;
      case State::kValue:
        if (bracket_ && FeedBracket(c)) return;
        if (keyMatched_) value_.Add(c);
        return;
      case State::kIgnore:
        return;
    }
  }

  // Nothing more of this line can change what it is.
  bool Ignoring() const { return state_ == State::kIgnore; }

  // Key lines are told apart only inside the wanted section.
  LineKind Kind() const {
    if (sectionClosed_) return LineKind::kSection;
    if (hasEquals_) return LineKind::kKey;
    return LineKind::kOther;
  }

  const TrimmedText& Section() const { return section_; }
  bool KeyMatched() const { return keyMatched_ && !sectionClosed_; }
  std::string KeySpelling() const { return key_.Kept(); }

  // The value of the wanted key as the profile functions hand it out: one outer pair of
  // matching quotes taken off, then cut to what the read buffer holds.
  std::string Value() const {
    const std::string kept = value_.Kept();
    std::size_t begin = 0;
    std::size_t count = value_.Length();
    if (count >= 2 && (kept[0] == '"' || kept[0] == '\'') &&
        value_.Last() == static_cast<unsigned char>(kept[0])) {
      begin = 1;
      count -= 2;
    }
    return kept.substr(begin, std::min(count, kMaxValueLength));
  }

 private:
  enum class State { kLead, kBracketOnly, kKey, kValue, kIgnore };

  void FeedKey(unsigned char c) {
    if (c != '=') {
      key_.Add(c);
      return;
    }
    hasEquals_ = true;
    keyMatched_ = key_.Complete() && SameName(key_.Kept(), *wantedKey_);
    // A bracket line may still turn into a section line, so its end is watched.
    state_ = (keyMatched_ || bracket_) ? State::kValue : State::kIgnore;
  }

  // Inside the brackets of a line that began with "[": true when the line is now known to be a
  // section line. Until then the line may still turn out to be a key line ("[a=b").
  bool FeedBracket(unsigned char c) {
    if (c == ']') {
      sectionClosed_ = true;
      state_ = State::kIgnore;
      return true;
    }
    section_.Add(c);
    return false;
  }

  const std::string* wantedKey_ = nullptr;
  State state_ = State::kLead;
  bool bracket_ = false;
  bool sectionClosed_ = false;
  bool hasEquals_ = false;
  bool keyMatched_ = false;
  TrimmedText key_{kMaxNameBytes};
  // One byte more than a value can keep, for an opening quote that is taken off.
  TrimmedText value_{kMaxValueLength + 1};
  TrimmedText section_{kMaxNameBytes};
};

// Reads a source in chunks and splits it into lines at CR LF, LF or CR, skipping a UTF-8
// byte-order mark at the start. Memory stays at one chunk and one parsed line.
class LineScanner {
 public:
  LineScanner(std::string_view bytes, std::size_t step)
      : source_(bytes, step), buffer_(BufferSizeFor(bytes.size())) {}

  // The next line, parsed with LineParser::Begin(wantedKey); false at the end of the file.
  bool Next(Line& line, const std::string* wantedKey) {
    if (!started_) Start();
    if (pos_ == length_ && !Fill()) return false;
    parser_.Begin(wantedKey);
    line.Start = offset_;
    for (;;) {
      if (pos_ == length_ && !Fill()) {
        line.End = line.Next = offset_;
        line.Terminated = false;
        break;
      }
      if (parser_.Ignoring()) {
        const std::size_t lineBreak = NextBreak();
        offset_ += lineBreak - pos_;
        pos_ = lineBreak;
        if (pos_ == length_) continue;
      }
      const unsigned char c = static_cast<unsigned char>(buffer_[pos_++]);
      ++offset_;
      if (c == '\n' || c == '\r') {
        line.End = offset_ - 1;
        line.Terminated = true;
        if (c == '\r' && (pos_ < length_ || Fill()) && buffer_[pos_] == '\n') {
          ++pos_;
          ++offset_;
        }
        line.Next = offset_;
        break;
      }
      parser_.Feed(c);
    }
    line.kind = parser_.Kind();
    return true;
  }

  const LineParser& Parsed() const { return parser_; }
  std::uint64_t Offset() const { return offset_; }

 private:
  void Start() {
    started_ = true;
    // Gather the first three bytes, however the system hands them out, to look for the mark.
    while (length_ < 3) {
      const long n = source_.Read(buffer_.data() + length_, buffer_.size() - length_);
      if (n > 0) {
        length_ += static_cast<std::size_t>(n);
      } else {
        ended_ = true;
        break;
      }
    }
    if (length_ >= 3 && static_cast<unsigned char>(buffer_[0]) == 0xEF &&
        static_cast<unsigned char>(buffer_[1]) == 0xBB &&
        static_cast<unsigned char>(buffer_[2]) == 0xBF) {
      pos_ = offset_ = 3;
    }
  }

  // Where the first CR or LF at or after pos_ lies in the buffer, length_ when there is none.
  // The next CR and the next LF are remembered, so that a file with only one kind of line
  // break is searched through once, not once per line.
  std::size_t NextBreak() {
    if (nextCr_ == kUnknown || nextCr_ < pos_) nextCr_ = Find('\r');
    if (nextLf_ == kUnknown || nextLf_ < pos_) nextLf_ = Find('\n');
    return std::min(nextCr_, nextLf_);
  }

  std::size_t Find(char c) const {
    const void* hit = std::memchr(buffer_.data() + pos_, c, length_ - pos_);
    return hit == nullptr
               ? length_
               : static_cast<std::size_t>(static_cast<const char*>(hit) - buffer_.data());
  }

  bool Fill() {
    while (!ended_) {
      const long n = source_.Read(buffer_.data(), buffer_.size());
      if (n > 0) {
        pos_ = 0;
        length_ = static_cast<std::size_t>(n);
        nextCr_ = nextLf_ = kUnknown;
        return true;
      }
      ended_ = true;
    }
    pos_ = length_ = 0;
    return false;
  }

  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

  StepSource source_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  std::size_t nextCr_ = kUnknown;
  std::size_t nextLf_ = kUnknown;
  std::uint64_t offset_ = 0;
  bool started_ = false;
  bool ended_ = false;
  LineParser parser_;
};

}  // namespace

Lookup FindKey(std::string_view bytes, const std::string& section, const std::string& key,
               std::size_t step) {
  LineScanner scanner(bytes, step);
  Lookup result;
  Line line;
  bool inSection = false;
  while (scanner.Next(line, inSection ? &key : nullptr)) {
    result.EndsWithBreak = line.Terminated;
    const LineParser& parsed = scanner.Parsed();
    if (line.kind == LineKind::kSection) {
      // Only the first section of a name counts, so its end ends the search.
      if (inSection) return result;
      if (parsed.Section().Complete() && SameName(parsed.Section().Kept(), section)) {
        inSection = result.SectionFound = true;
        result.Anchor = line;
      }
      continue;
    }
    if (!inSection || line.kind != LineKind::kKey) continue;
    result.Anchor = line;
    if (parsed.KeyMatched()) {
      result.KeyFound = true;
      result.KeyLine = line;
      result.KeySpelling = parsed.KeySpelling();
      result.Value = parsed.Value();
      return result;
    }
  }
  result.Size = scanner.Offset();
  return result;
}

}  // namespace quenlow::oracle
