// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniLineScanner.h"

#include <algorithm>
#include <string_view>

namespace quenlow::ini {

LineScanner::LineScanner(ByteSource& source)
    : source_(source), chunk_(BufferSizeFor(source.Size())) {}

bool LineScanner::Next(LineParser& parser, LineSpan& span) {
  if (!started_) SkipByteOrderMark();
  if (!HasByte()) return false;
  parser.Begin();
  span.Start = offset_;
  while (HasByte()) {
    const std::string_view rest(chunk_.data() + pos_, length_ - pos_);
    // Without a line break in the chunk, find_first_of gives npos, cut to the chunk's end.
    const std::size_t text = std::min(rest.find_first_of("\r\n"), rest.size());
    parser.Feed(rest.substr(0, text));
    Advance(text);
    // The line goes on into the next chunk: HasByte reads it, and the parser keeps its state
    // across the pieces.
    if (text == rest.size()) continue;
    span.End = offset_;
    const char lineBreak = chunk_[pos_];
    Advance(1);
    // CR LF is one break, also when the CR ends a chunk: HasByte reads the next chunk before the
    // LF is looked for.
    if (lineBreak == '\r' && HasByte() && chunk_[pos_] == '\n') Advance(1);
    span.Next = offset_;
    span.Terminated = true;
    return true;
  }
  // A last line without a break: its End and Next are the same offset.
  span.End = span.Next = offset_;
  span.Terminated = false;
  return true;
}

void LineScanner::SkipByteOrderMark() {
  started_ = true;
  // The first three bytes, however the system hands them out.
  while (length_ < 3 && ReadMore()) {
  }
  if (std::string_view(chunk_.data(), length_).starts_with("\xEF\xBB\xBF")) Advance(3);
}

bool LineScanner::HasByte() {
  if (pos_ < length_) return true;
  // Refilling only an emptied chunk lets ReadMore write from its start.
  pos_ = length_ = 0;
  return ReadMore();
}

bool LineScanner::ReadMore() {
  if (ended_) return false;
  const long count = source_.Read(chunk_.data() + length_, chunk_.size() - length_);
  if (count > 0) {
    length_ += static_cast<std::size_t>(count);
    return true;
  }
  ended_ = true;
  // A 0 or a negative count both end the source for good; only the negative one is a read error.
  readFailed_ = count < 0;
  return false;
}

void LineScanner::Advance(std::size_t count) {
  pos_ += count;
  offset_ += count;
}

}  // namespace quenlow::ini
