// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The score file as a byte source, read from where its descriptor stands.

#include <cstddef>
#include <cstdint>
#include <string>

#include "scores/ByteSource.h"
#include "scores/FileDescriptor.h"

namespace quenlow {

class FileSource : public ByteSource {
 public:
  // A regular file opened for reading; false for anything else at the path. A folder, a device
  // or a pipe is no score file, and opening without blocking keeps a pipe from hanging.
  bool OpenRegular(const std::string& path);
  // Takes over a descriptor opened elsewhere, of a file of `size` bytes.
  void Adopt(int fd, std::uint64_t size);
  int Get() const { return fd_.Get(); }
  void Close() { fd_.Close(); }

  long Read(char* buffer, std::size_t room) override;
  std::uint64_t Size() const override { return size_; }

 private:
  FileDescriptor fd_;
  std::uint64_t size_ = 0;
};

}  // namespace quenlow
