// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/FileSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quenlow {

bool FileSource::OpenRegular(const std::string& path) {
  fd_.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd_.Valid()) return false;
  struct stat info {};
  // The check runs on the opened descriptor rather than the path, so the file judged regular is
  // the one read. Anything else is closed, leaving the source empty.
  if (::fstat(fd_.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    fd_.Close();
    return false;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
  return true;
}

void FileSource::Adopt(int fd, std::uint64_t size) {
  fd_.Reset(fd);
  size_ = size;
}

long FileSource::Read(char* buffer, std::size_t room) {
  for (;;) {
    const ssize_t n = ::read(fd_.Get(), buffer, room);
    // A read cut short by a signal is tried again; any other error comes out as -1, the end of the
    // file as 0.
    if (n < 0 && errno == EINTR) continue;
    return n < 0 ? -1 : static_cast<long>(n);
  }
}

}  // namespace quenlow
