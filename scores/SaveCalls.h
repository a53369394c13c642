// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system calls a save makes, each behind a virtual function, so that a test can make any
// one of them fail as a full disk or a failing disk would. The base class makes the real calls;
// whoever saves is handed the calls to use.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

namespace quenlow {

class SaveCalls {
 public:
  virtual ~SaveCalls() = default;

  // Creates the temporary file that takes the new content.
  virtual int Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
  // Reads the file being replaced, for the bytes the new content keeps.
  virtual ssize_t Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
  virtual ssize_t Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
  }
  // Flushes the temporary file to the disk.
  virtual int Fsync(int fd) { return ::fsync(fd); }
  // Gives the temporary file the permissions of the file it replaces.
  virtual int Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
  virtual int Rename(const char* from, const char* to) { return ::rename(from, to); }
  // Flushes the folder after the rename, so that the new name reaches the disk.
  virtual int FsyncFolder(int fd) { return ::fsync(fd); }
};

}  // namespace quenlow
