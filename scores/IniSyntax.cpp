// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniSyntax.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "scores/IniText.h"

namespace quenlow {
namespace {

using ini::IsBlank;
using ini::SameName;
using ini::TrimBlanks;
using ini::TrimmedText;

constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::size_t kMaxValueLength = kIniValueBufferSize - 1;

enum class LineKind { kOther, kSection, kKey };

struct Line : LineSpan {
  LineKind kind = LineKind::kOther;
};

// Takes one line and tells what it is: a comment, a section line "[name]", a key
// line "key=value" (split at the first "="), or anything else. Only what the search needs is
// collected: outside the wanted sections just section lines, inside one the value of a wanted
// key alone; the rest of a line that can no longer matter is skipped.
class LineParser {
 public:
  // `wantedKeys` are the keys searched for in the section the line stands in, none outside the
  // wanted sections.
  void Begin(std::span<const std::string_view> wantedKeys) {
    wantedKeys_ = wantedKeys;
    state_ = State::kLead;
    bracket_ = false;
    sectionClosed_ = false;
    hasEquals_ = false;
    keyMatched_ = false;
    key_.Clear();
    value_.Clear();
    section_.Clear();
  }

  // The next bytes of the line, line breaks excluded: the same rules as byte by byte, but
  // the bytes that only add to a name or value are taken as one run up to the next byte
  // that matters.
  void Feed(const char* bytes, std::size_t count) {
    const char* at = bytes;
    const char* const end = bytes + count;
    while (at < end) {
      switch (state_) {
        case State::kLead:
          while (at < end && IsBlank(static_cast<unsigned char>(*at))) ++at;
          if (at == end) return;
          Lead(static_cast<unsigned char>(*at++));
          break;
        case State::kBracketOnly:
          at = TakeBracketed(at, end, at);
          break;
        case State::kKey:
          at = bracket_ ? TakeBracketedKey(at, end) : TakeKey(at, end);
          break;
        case State::kValue:
          // Outside brackets only the value of a wanted key is ever taken.
          at = bracket_ ? TakeBracketed(at, end, keyMatched_ ? end : at) : TakeValue(at, end);
          break;
        case State::kIgnore:
          return;
      }
    }
  }

  // Nothing more of this line can change what it is.
  bool Ignoring() const { return state_ == State::kIgnore; }

  // Key lines are told apart only inside a wanted section.
  LineKind Kind() const {
    if (sectionClosed_) return LineKind::kSection;
    if (hasEquals_) return LineKind::kKey;
    return LineKind::kOther;
  }

  const TrimmedText& Section() const { return section_; }
  bool KeyMatched() const { return keyMatched_ && !sectionClosed_; }
  // Which of the wanted keys the key line holds, when KeyMatched().
  std::size_t MatchedKey() const { return matchedKey_; }
  const std::string& KeySpelling() const { return key_.Kept(); }

  // The value of the wanted key as the profile functions hand it out: one outer pair of
  // matching quotes taken off, then cut to what the read buffer holds. Written into `out`, so
  // that a string with room already takes it without allocating.
  void ValueInto(std::string& out) const {
    const std::string& kept = value_.Kept();
    std::size_t begin = 0;
    std::size_t count = value_.Length();
    if (count >= 2 && (kept[0] == '"' || kept[0] == '\'') &&
        value_.Last() == static_cast<unsigned char>(kept[0])) {
      begin = 1;
      count -= 2;
    }
    out.assign(kept, begin, std::min(count, kMaxValueLength));
  }

 private:
  enum class State { kLead, kBracketOnly, kKey, kValue, kIgnore };

  // The first non-blank byte of the line.
  void Lead(unsigned char c) {
    bracket_ = (c == '[');
    if (c == ';' || (wantedKeys_.empty() && !bracket_)) {
      state_ = State::kIgnore;
      return;
    }
    if (wantedKeys_.empty()) {
      state_ = State::kBracketOnly;
      return;
    }
    state_ = State::kKey;
    // The byte begins the key, "[" too should the line turn out to be no section line, unless
    // the key is empty.
    if (c != '=') {
      key_.Add(c);
      return;
    }
    Equals();
  }

  // The key of a line that is no bracket line, up to its first "=".
  const char* TakeKey(const char* at, const char* end) {
    const char* equals = Find(at, end, '=');
    key_.Add(at, static_cast<std::size_t>(equals - at));
    if (equals == end) return end;
    Equals();
    return equals + 1;
  }

  // The key of a line that began with "[", which becomes a section line at its first "]" and
  // a key line at its first "=" before that; until then the bytes are both section and key.
  const char* TakeBracketedKey(const char* at, const char* end) {
    const char* stop = std::min(Find(at, end, ']'), Find(at, end, '='));
    const std::size_t run = static_cast<std::size_t>(stop - at);
    section_.Add(at, run);
    key_.Add(at, run);
    if (stop == end) return end;
    if (*stop == ']') return Close(end);
    section_.Add('=');
    Equals();
    return stop + 1;
  }

  // Bytes of a line that began with "[" and may still become a section line at its first
  // "]": they belong to the section name, and those before `valueEnd` to the value too.
  const char* TakeBracketed(const char* at, const char* end, const char* valueEnd) {
    const char* close = Find(at, end, ']');
    section_.Add(at, static_cast<std::size_t>(close - at));
    if (valueEnd > at) value_.Add(at, static_cast<std::size_t>(std::min(close, valueEnd) - at));
    return close == end ? end : Close(end);
  }

  const char* TakeValue(const char* at, const char* end) {
    value_.Add(at, static_cast<std::size_t>(end - at));
    return end;
  }

  // The first "=" of a key line: what comes after it is the value, wanted or not.
  void Equals() {
    hasEquals_ = true;
    keyMatched_ = key_.Complete() && FindWanted(key_.Kept());
    // A bracket line may still turn into a section line, so its end is watched.
    state_ = (keyMatched_ || bracket_) ? State::kValue : State::kIgnore;
  }

  // The "]" that makes the line a section line; the rest of it, up to `end`, does not matter.
  const char* Close(const char* end) {
    sectionClosed_ = true;
    state_ = State::kIgnore;
    return end;
  }

  static const char* Find(const char* at, const char* end, char c) {
    const void* hit = std::memchr(at, c, static_cast<std::size_t>(end - at));
    return hit == nullptr ? end : static_cast<const char*>(hit);
  }

  // Wanted keys differ as names, so at most one matches.
  bool FindWanted(std::string_view key) {
    for (matchedKey_ = 0; matchedKey_ < wantedKeys_.size(); ++matchedKey_)
      if (SameName(key, wantedKeys_[matchedKey_])) return true;
    return false;
  }

  std::span<const std::string_view> wantedKeys_;
  State state_ = State::kLead;
  bool bracket_ = false;
  bool sectionClosed_ = false;
  bool hasEquals_ = false;
  bool keyMatched_ = false;
  std::size_t matchedKey_ = 0;
  TrimmedText key_{kIniMaxNameBytes};
  // One byte more than a value can keep, for an opening quote that is taken off.
  TrimmedText value_{kMaxValueLength + 1};
  TrimmedText section_{kIniMaxNameBytes};
};

// Reads a source in chunks and splits it into lines at CR LF, LF or CR, skipping a UTF-8
// byte-order mark at the start. Memory stays at one chunk and one parsed line.
class LineScanner {
 public:
  explicit LineScanner(ByteSource& source) : source_(source) {}

  // The next line, parsed with LineParser::Begin(wantedKeys); false at the end of the file.
  bool Next(Line& line, std::span<const std::string_view> wantedKeys) {
    if (!started_) Start();
    if (pos_ == length_ && !Fill()) return false;
    parser_.Begin(wantedKeys);
    line.Start = offset_;
    for (;;) {
      if (pos_ == length_ && !Fill()) {
        line.End = line.Next = offset_;
        line.Terminated = false;
        break;
      }
      const std::size_t lineBreak = NextBreak();
      if (!parser_.Ignoring()) parser_.Feed(data_ + pos_, lineBreak - pos_);
      offset_ += lineBreak - pos_;
      pos_ = lineBreak;
      if (pos_ == length_) continue;
      const char c = data_[pos_++];
      ++offset_;
      line.End = offset_ - 1;
      line.Terminated = true;
      if (c == '\r' && (pos_ < length_ || Fill()) && data_[pos_] == '\n') {
        ++pos_;
        ++offset_;
      }
      line.Next = offset_;
      break;
    }
    line.kind = parser_.Kind();
    return true;
  }

  const LineParser& Parsed() const { return parser_; }
  std::uint64_t Offset() const { return offset_; }
  bool ReadFailed() const { return readFailed_; }

 private:
  void Start() {
    started_ = true;
    if (const std::optional<std::string_view> whole = source_.TakeAll()) {
      data_ = whole->data();
      length_ = whole->size();
      ended_ = true;
    } else {
      buffer_.resize(BufferSizeFor(source_.Size()));
      data_ = buffer_.data();
      Gather();
    }
    if (length_ >= 3 && static_cast<unsigned char>(data_[0]) == 0xEF &&
        static_cast<unsigned char>(data_[1]) == 0xBB &&
        static_cast<unsigned char>(data_[2]) == 0xBF) {
      pos_ = offset_ = 3;
    }
  }

  void Gather() {
    // Gather the first three bytes, however the system hands them out, to look for the mark.
    while (length_ < 3) {
      const long n = source_.Read(buffer_.data() + length_, buffer_.size() - length_);
      if (n > 0) {
        length_ += static_cast<std::size_t>(n);
      } else {
        if (n < 0) readFailed_ = true;
        ended_ = true;
        break;
      }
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
    const void* hit = std::memchr(data_ + pos_, c, length_ - pos_);
    return hit == nullptr ? length_
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - data_);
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
      // A read error ends the file where it failed: a reader uses what it got, a writer
      // refuses to go on.
      if (n < 0) readFailed_ = true;
      ended_ = true;
    }
    pos_ = length_ = 0;
    return false;
  }

  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

  ByteSource& source_;
  std::vector<char> buffer_;    // for sources that are not in memory
  const char* data_ = nullptr;  // the bytes read: the buffer, or the source's own
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  std::size_t nextCr_ = kUnknown;
  std::size_t nextLf_ = kUnknown;
  std::uint64_t offset_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool readFailed_ = false;
  LineParser parser_;
};

// Where a pass stands with each group of queries. A section group is inside from the first
// section line of its name to the next section line; a key group is done once its key is
// found or its section ends, and what its queries found then stays as it was. At most one
// section group is inside at a time, since no line names two of them.
class QueryBoard {
 public:
  QueryBoard(const KeyQueries::Groups& groups, std::span<Lookup> found)
      : groups_(groups), found_(found), open_(groups.Sections.size()) {
    const std::size_t count = groups.Sections.size() + groups.Keys.size();
    if (count > few_.size()) many_.resize(count);
    stages_ = count > few_.size() ? std::span<Stage>(many_) : std::span<Stage>(few_).first(count);
    std::fill(stages_.begin(), stages_.end(), Stage::kSeeking);
  }

  bool AllDone() const { return open_ == 0; }
  // The keys to look for on the next line: all of the section inside, found or not, so that
  // a match is told by its place; a key found already is not taken again.
  std::span<const std::string_view> Wanted() const {
    if (inside_ == kNone) return {};
    const auto& group = groups_.Sections[inside_];
    return groups_.Keys.subspan(group.FirstKey, group.KeyCount);
  }

  void SectionLine(const Line& line, const LineParser& parsed) {
    if (inside_ != kNone) {
      // Only the first section of a name counts, so its end ends the search in it.
      const auto& group = groups_.Sections[inside_];
      for (std::size_t k = group.FirstKey; k < group.FirstKey + group.KeyCount; ++k)
        if (KeyStage(k) != Stage::kDone) {
          FinishKey(k, line);
          Share(k);
        }
      CloseSection();
    }
    if (!parsed.Section().Complete()) return;
    for (std::size_t s = 0; s < groups_.Sections.size(); ++s) {
      if (stages_[s] != Stage::kSeeking ||
          !SameName(parsed.Section().Kept(), groups_.Sections[s].Section))
        continue;
      stages_[s] = Stage::kInside;
      inside_ = s;
      anchor_ = line;
      openKeys_ = groups_.Sections[s].KeyCount;
      return;
    }
  }

  void KeyLine(const Line& line, const LineParser& parsed) {
    anchor_ = line;
    if (!parsed.KeyMatched()) return;
    const std::size_t k = groups_.Sections[inside_].FirstKey + parsed.MatchedKey();
    if (KeyStage(k) == Stage::kDone) return;
    Lookup& found = FinishKey(k, line);
    found.KeyFound = true;
    found.KeyLine = line;
    found.KeySpelling = parsed.KeySpelling();
    parsed.ValueInto(found.Value);
    Share(k);
    if (--openKeys_ == 0) CloseSection();
  }

  // The whole source has been read: what is still open found nothing more. Every query is
  // answered once, here or when its search ended.
  void End(bool lastTerminated, std::uint64_t size, bool readFailed) {
    // The keys of the section inside, if any: [insideFirst, insideEnd).
    std::size_t insideFirst = 0;
    std::size_t insideEnd = 0;
    if (inside_ != kNone) {
      insideFirst = groups_.Sections[inside_].FirstKey;
      insideEnd = insideFirst + groups_.Sections[inside_].KeyCount;
    }
    for (std::size_t k = 0; k < groups_.Keys.size(); ++k) {
      if (KeyStage(k) == Stage::kDone) continue;
      Lookup& found = Blank(k);
      if (k >= insideFirst && k < insideEnd) {
        found.SectionFound = true;
        found.Anchor = anchor_;
      }
      found.EndsWithBreak = lastTerminated;
      found.Size = size;
      found.ReadFailed = readFailed;
      Share(k);
    }
  }

 private:
  enum class Stage : unsigned char { kSeeking, kInside, kDone };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Section groups first, then key groups.
  Stage& KeyStage(std::size_t k) { return stages_[groups_.Sections.size() + k]; }

  // The queries of key group k: [AskersBegin(k), AskersEnd(k)), never empty.
  const std::size_t* AskersBegin(std::size_t k) const {
    return groups_.Askers.data() + groups_.AskerStarts[k];
  }
  const std::size_t* AskersEnd(std::size_t k) const {
    return groups_.Askers.data() + groups_.AskerStarts[k + 1];
  }

  // The answer of key group k is written in the place of its first query, then copied to
  // the others, into strings that keep the room they had, so that answers seldom allocate.
  // Blank resets it to nothing found, field by field: a fresh Lookup moved into place cost a
  // tenth of a fuzzing run, once for every group of every pass. (A test compares whole lookups
  // reset from another file's answers with fresh ones, so a field added and not reset here
  // shows.)
  Lookup& Blank(std::size_t k) {
    Lookup& found = found_[*AskersBegin(k)];
    found.SectionFound = false;
    found.KeyFound = false;
    found.KeyLine = {};
    found.KeySpelling.clear();
    found.Value.clear();
    found.Anchor = {};
    found.EndsWithBreak = true;
    found.Size = 0;
    found.ReadFailed = false;
    return found;
  }

  void Share(std::size_t k) {
    const Lookup& first = found_[*AskersBegin(k)];
    for (const std::size_t* asker = AskersBegin(k) + 1; asker < AskersEnd(k); ++asker)
      found_[*asker] = first;
  }

  // The search of key group k (of the section inside) ended at the line; the caller adds
  // what it found, then shares it.
  Lookup& FinishKey(std::size_t k, const Line& line) {
    KeyStage(k) = Stage::kDone;
    Lookup& found = Blank(k);
    found.SectionFound = true;
    found.Anchor = anchor_;
    found.EndsWithBreak = line.Terminated;
    return found;
  }

  void CloseSection() {
    stages_[inside_] = Stage::kDone;
    inside_ = kNone;
    --open_;
  }

  const KeyQueries::Groups& groups_;
  std::span<Lookup> found_;
  // The stages of the groups, held in place for the usual few, so that a pass allocates none.
  std::array<Stage, 64> few_;
  std::vector<Stage> many_;
  std::span<Stage> stages_;
  std::size_t open_;
  std::size_t inside_ = kNone;
  LineSpan anchor_;           // the last key line of the section inside, or its section line
  std::size_t openKeys_ = 0;  // keys of the section inside not found yet
};

void FindGroups(ByteSource& source, const KeyQueries::Groups& groups, std::span<Lookup> found) {
  QueryBoard board(groups, found.first(groups.Count));
  if (board.AllDone()) return;
  LineScanner scanner(source);
  Line line;
  bool lastTerminated = true;
  while (scanner.Next(line, board.Wanted())) {
    lastTerminated = line.Terminated;
    if (line.kind == LineKind::kSection) {
      board.SectionLine(line, scanner.Parsed());
    } else if (line.kind == LineKind::kKey) {
      board.KeyLine(line, scanner.Parsed());
    }
    if (board.AllDone()) return;
  }
  board.End(lastTerminated, scanner.Offset(), scanner.ReadFailed());
}

}  // namespace

KeyQueries::KeyQueries(std::span<const KeyQuery> queries) : count_(queries.size()) {
  // Each query's section group and key group, the groups numbered as they first appear.
  std::vector<std::size_t> keyOf(queries.size());
  std::vector<std::size_t> sectionOfKey;
  for (std::size_t i = 0; i < queries.size(); ++i) {
    std::size_t s = 0;
    while (s < sections_.size() && !SameName(sections_[s].Section, queries[i].Section)) ++s;
    if (s == sections_.size()) sections_.push_back({queries[i].Section, 0, 0});
    std::size_t k = 0;
    while (k < keys_.size() && (sectionOfKey[k] != s || !SameName(keys_[k], queries[i].Key))) ++k;
    if (k == keys_.size()) {
      keys_.push_back(queries[i].Key);
      sectionOfKey.push_back(s);
    }
    keyOf[i] = k;
  }
  // Key names laid out section by section, and the askers of each key together.
  std::vector<std::size_t> place(keys_.size());
  std::vector<std::string_view> laidOut;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    sections_[s].FirstKey = laidOut.size();
    for (std::size_t k = 0; k < keys_.size(); ++k) {
      if (sectionOfKey[k] != s) continue;
      place[k] = laidOut.size();
      laidOut.push_back(keys_[k]);
    }
    sections_[s].KeyCount = laidOut.size() - sections_[s].FirstKey;
  }
  keys_ = std::move(laidOut);
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    askerStarts_.push_back(askers_.size());
    for (std::size_t i = 0; i < queries.size(); ++i)
      if (place[keyOf[i]] == k) askers_.push_back(i);
  }
  askerStarts_.push_back(askers_.size());
}

void FindKeys(ByteSource& source, const KeyQueries& queries, std::span<Lookup> found) {
  const KeyQueries::Groups groups = queries.View();
  if (found.size() < groups.Count) throw std::invalid_argument("no room for every lookup");
  FindGroups(source, groups, found);
}

Lookup FindKey(ByteSource& source, const std::string& section, const std::string& key) {
  // One query is one section group with one key group, laid out here without the grouping.
  const KeyQueries::SectionGroup sections[] = {{section, 0, 1}};
  const std::string_view keys[] = {key};
  const std::size_t askerStarts[] = {0, 1};
  const std::size_t askers[] = {0};
  Lookup found;
  FindGroups(source, {1, sections, keys, askerStarts, askers}, std::span(&found, 1));
  return found;
}

std::size_t BufferSizeFor(std::uint64_t sourceSize) {
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(sourceSize + 1, 64, kChunkSize));
}

long MemorySource::Read(char* buffer, std::size_t room) {
  const std::size_t count = std::min(room, bytes_.size());
  std::memcpy(buffer, bytes_.data(), count);
  bytes_.remove_prefix(count);
  return static_cast<long>(count);
}

std::string CheckedName(const std::string& name, const char* what) {
  std::string trimmed = TrimBlanks(name);
  if (trimmed.size() > kIniMaxNameBytes)
    throw std::invalid_argument(std::string(what) + " name is too long");
  if (trimmed.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    throw std::invalid_argument(std::string(what) + " name holds a line break or NUL");
  return trimmed;
}

WriteNames CheckedWriteNames(const std::string& section, const std::string& key) {
  WriteNames names{CheckedName(section, "section"), CheckedName(key, "key")};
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
  const Lookup found = FindKey(*current, names.Section, names.Key);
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
