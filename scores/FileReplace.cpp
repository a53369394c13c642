// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <utility>
#include <vector>

#include "scores/ByteSource.h"
#include "scores/FileDescriptor.h"
#include "scores/ProgramPath.h"
#include "scores/SaveLeftovers.h"

namespace quenlow {
namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(SaveCalls& calls, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = calls.Write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies `count` bytes from the source's current position, or everything to its end when
// `count` is the largest value. False on any error, or when the source ends too soon.
bool CopyBytes(SaveCalls& calls, int from, int to, std::uint64_t count, std::uint64_t size) {
  const bool toEnd = count == std::numeric_limits<std::uint64_t>::max();
  std::vector<char> buffer(BufferSizeFor(size));
  while (count > 0) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(count, buffer.size()));
    const ssize_t n = calls.Read(from, buffer.data(), want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return toEnd;
    if (!WriteAll(calls, to, buffer.data(), static_cast<std::size_t>(n))) return false;
    if (!toEnd) count -= static_cast<std::uint64_t>(n);
  }
  return true;
}

// The folder of the file, locked while a temporary file is made or leftovers are looked for.
// Without a readable folder there is no lock, and no looking either. Closing the folder drops
// the lock.
class FolderLock {
 public:
  explicit FolderLock(const std::string& directory)
      : folder_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (folder_.Valid() && ::flock(folder_.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  bool Valid() const { return folder_.Valid(); }
  int Get() const { return folder_.Get(); }

 private:
  FileDescriptor folder_;
};

// The temporary file beside the file it replaces, locked for as long as it is open. It is
// removed when it goes out of scope, unless it was handed over for the rename; it is removed
// before it is closed, so that no other save takes it for a leftover in between.
class TemporaryFile {
 public:
  TemporaryFile(SaveCalls& calls, const std::string& directory, const std::string& baseName) {
    static std::atomic<unsigned> counter{0};
    FolderLock folder(directory);
    if (folder.Valid()) RemoveLeftovers(folder.Get(), baseName);
    for (int attempt = 0; attempt < 100 && !fd_.Valid(); ++attempt) {
      const std::string candidate = directory + "/" + TemporaryName(baseName, counter++);
      // Mode 0666 lets the umask decide, as for any new file.
      const int fd =
          calls.Open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd >= 0) {
        fd_.Reset(fd);
        path_ = candidate;
        // A new file nobody else has opened: the lock cannot be refused.
        ::flock(fd, LOCK_EX | LOCK_NB);
      } else if (errno != EEXIST) {
        return;
      }
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!path_.empty() && !handedOver_) ::unlink(path_.c_str());
    fd_.Close();
  }

  bool Valid() const { return fd_.Valid(); }
  int Get() const { return fd_.Get(); }
  const std::string& Path() const { return path_; }
  void HandOver() { handedOver_ = true; }

 private:
  FileDescriptor fd_;
  std::string path_;
  bool handedOver_ = false;
};

// A file reached through a symbolic link stays a link: the file it names is replaced. Empty
// when the link leads nowhere.
std::string WriteTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  return RealPath(path);
}

}  // namespace

FileReplacement::FileReplacement(std::string path, SaveCalls* calls)
    : calls_(calls != nullptr ? *calls : realCalls_),
      path_(std::move(path)),
      target_(WriteTarget(path_)) {
  if (target_.empty()) throw Refused();
  struct stat info {};
  if (::stat(target_.c_str(), &info) != 0) {
    if (errno != ENOENT) throw Refused();
    return;
  }
  exists_ = true;
  mode_ = info.st_mode;
  owner_ = info.st_uid;
  group_ = info.st_gid;
  if (!S_ISREG(info.st_mode)) throw Refused();
  // No write permission bit at all is read-only for everyone: the superuser could write
  // anyway, but a player who marked the file read-only expects it to stay as it is.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw Refused();
  if (::access(target_.c_str(), W_OK) != 0) throw Refused();
  const int fd = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw Refused();
  source_.Adopt(fd, static_cast<std::uint64_t>(info.st_size));
}

WriteError FileReplacement::Refused() const {
  return WriteError("Unable to write to " + path_);
}

void FileReplacement::Commit(const Edit& edit) {
  TemporaryFile temporary(calls_, DirectoryOf(target_), BaseNameOf(target_));
  if (!temporary.Valid()) throw Refused();
  if (exists_) {
    const int source = source_.Get();
    const std::uint64_t size = source_.Size();
    if (::lseek(source, 0, SEEK_SET) != 0 ||
        !CopyBytes(calls_, source, temporary.Get(), edit.CutBegin, size) ||
        !WriteAll(calls_, temporary.Get(), edit.Text.data(), edit.Text.size()) ||
        ::lseek(source, static_cast<off_t>(edit.CutEnd), SEEK_SET) !=
            static_cast<off_t>(edit.CutEnd) ||
        !CopyBytes(calls_, source, temporary.Get(), std::numeric_limits<std::uint64_t>::max(),
                   size))
      throw Refused();
    // The owner stays where the system allows it; the permissions stay in any case.
    if (::fchown(temporary.Get(), owner_, group_) != 0) {
      // Only the superuser may give a file away; others keep their own files anyway.
    }
    if (calls_.Fchmod(temporary.Get(), mode_ & 07777) != 0) throw Refused();
  } else if (!WriteAll(calls_, temporary.Get(), edit.Text.data(), edit.Text.size())) {
    throw Refused();
  }
  if (calls_.Fsync(temporary.Get()) != 0) throw Refused();
  source_.Close();

  // From here on the temporary file is whole: a crash leaves it beside an intact old file, and
  // the next save removes it. It stays open, and so locked, until it has its new name.
  temporary.HandOver();
  if (calls_.Rename(temporary.Path().c_str(), target_.c_str()) != 0) {
    ::unlink(temporary.Path().c_str());
    throw Refused();
  }
  FileDescriptor directory(
      ::open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid() && calls_.FsyncFolder(directory.Get()) != 0) {
    // The rename is done; flushing the folder only hurries it to the disk.
  }
}

}  // namespace quenlow
