// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Splits the bytes of a score file into lines at CR LF, LF or CR, skipping a UTF-8 byte-order
// mark at the start, and hands each line's bytes to a parser as they come. The source is read
// a chunk at a time, so a huge file costs time in proportion to its size but no more memory
// than a chunk and one parsed line.

#include <cstdint>
#include <vector>

#include "scores/ByteSource.h"
#include "scores/IniLineParser.h"

namespace quenlow::ini {

// Where a line lies in the source: [Start, End) is its text, [End, Next) its line break.
struct LineSpan {
  std::uint64_t Start = 0;
  std::uint64_t End = 0;
  std::uint64_t Next = 0;
  bool Terminated = false;
};

class LineScanner {
 public:
  explicit LineScanner(ByteSource& source);

  // Parses the next line with `parser` and tells where it lies; false at the end of the source.
  bool Next(LineParser& parser, LineSpan& span);
  // How many bytes have been read: the source's size once Next has answered false.
  std::uint64_t Offset() const { return offset_; }
  // A read error ends the source where it failed: a reader uses what came before it, a
  // writer refuses to go on.
  bool ReadFailed() const { return readFailed_; }

 private:
  void SkipByteOrderMark();
  // Whether a byte is at hand, reading the next chunk when the last one is used up.
  bool HasByte();
  // Appends what the source gives next to the chunk; false at its end or on an error.
  bool ReadMore();
  void Advance(std::size_t count);

  ByteSource& source_;
  std::vector<char> chunk_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  std::uint64_t offset_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool readFailed_ = false;
};

}  // namespace quenlow::ini
