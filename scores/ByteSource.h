// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the score file's syntax and its atomic replace share: where bytes come from, and one
// change to them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quenlow {

// Where the bytes of a score file come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `room` bytes into `buffer`: how many came, 0 at the end, -1 on a read error.
  virtual long Read(char* buffer, std::size_t room) = 0;
  // The size as last seen, so that a small file needs no big buffer.
  virtual std::uint64_t Size() const = 0;
};

// Room for the whole of a small source (and the end-of-file read after it), at most 64 KiB:
// the size of a buffer that reads a source through.
inline std::size_t BufferSizeFor(std::uint64_t sourceSize) {
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(sourceSize + 1, 64, 64 * 1024));
}

// One change to a file: the bytes [CutBegin, CutEnd) give way to `Text`.
struct Edit {
  std::uint64_t CutBegin = 0;
  std::uint64_t CutEnd = 0;
  std::string Text;
};

}  // namespace quenlow
