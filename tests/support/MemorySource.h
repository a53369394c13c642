// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bytes in memory as a score file's source, handed out at most `step` at a time so that lines
// and the byte-order mark cross the reads; a source can be made to fail once its bytes are
// used up, as a disk that fails does.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "scores/ByteSource.h"

namespace quenlow::testing {

class MemorySource : public ByteSource {
 public:
  // The bytes must outlive the source.
  explicit MemorySource(std::string_view bytes, std::size_t step = 64 * 1024,
                        bool failAtEnd = false)
      : bytes_(bytes), step_(step), failAtEnd_(failAtEnd) {}

  long Read(char* buffer, std::size_t room) override {
    if (bytes_.empty() && failAtEnd_) {
      ++FailedReads;
      return -1;
    }
    const std::size_t count = std::min({room, step_, bytes_.size()});
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return static_cast<long>(count);
  }
  std::uint64_t Size() const override { return bytes_.size(); }

  int FailedReads = 0;

 private:
  std::string_view bytes_;
  std::size_t step_;
  bool failAtEnd_;
};

}  // namespace quenlow::testing
