// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system calls of a save, one kind of which fails the way a full or failing disk makes it
// fail. Each failure is counted, so that a test can tell that its fault really fired.

#include <cerrno>
#include <string>

#include "scores/SaveCalls.h"

namespace quenlow::testing {

class FaultySaveCalls : public SaveCalls {
 public:
  enum class Call { None, Open, Read, Write, Fsync, Fchmod, Rename, FsyncFolder };

  // From now on the `nth` call of that kind, and every one after it, fails with `error`.
  void Fail(Call call, int error, int nth = 1) {
    failing_ = call;
    error_ = error;
    nth_ = nth;
    seen_ = 0;
    Fired = 0;
  }

  // How many calls failed since the last Fail.
  int Fired = 0;

  int Open(const char* path, int flags, mode_t mode) override {
    return Faulted(Call::Open) ? -1 : SaveCalls::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    return Faulted(Call::Read) ? -1 : SaveCalls::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Faulted(Call::Write) ? -1 : SaveCalls::Write(fd, data, size);
  }
  int Fsync(int fd) override { return Faulted(Call::Fsync) ? -1 : SaveCalls::Fsync(fd); }
  int Fchmod(int fd, mode_t mode) override {
    return Faulted(Call::Fchmod) ? -1 : SaveCalls::Fchmod(fd, mode);
  }
  int Rename(const char* from, const char* to) override {
    return Faulted(Call::Rename) ? -1 : SaveCalls::Rename(from, to);
  }
  int FsyncFolder(int fd) override {
    return Faulted(Call::FsyncFolder) ? -1 : SaveCalls::FsyncFolder(fd);
  }

 private:
  bool Faulted(Call call) {
    if (call != failing_ || ++seen_ < nth_) return false;
    ++Fired;
    errno = error_;
    return true;
  }

  Call failing_ = Call::None;
  int error_ = 0;
  int nth_ = 1;
  int seen_ = 0;
};

inline const char* NameOf(FaultySaveCalls::Call call) {
  constexpr const char* kNames[] = {"none",  "open",   "read",   "write",
                                    "fsync", "fchmod", "rename", "the folder's fsync"};
  return kNames[static_cast<int>(call)];
}

}  // namespace quenlow::testing
