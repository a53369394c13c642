// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/SaveLeftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

#include "scores/FileDescriptor.h"

namespace quenlow {
namespace {

// Only the game's own names: a file that merely looks alike may be the player's.
bool IsTemporaryName(const std::string& name, const std::string& baseName) {
  const std::string prefix = "." + baseName + ".";
  const std::string suffix = ".tmp";
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const std::string numbers =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const std::size_t dash = numbers.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == numbers.size()) return false;
  return numbers.find_first_not_of("0123456789-") == std::string::npos &&
         numbers.find('-', dash + 1) == std::string::npos;
}

struct CloseEntries {
  void operator()(DIR* entries) const { ::closedir(entries); }
};

}  // namespace

std::string TemporaryName(const std::string& baseName, unsigned serial) {
  return "." + baseName + "." + std::to_string(::getpid()) + "-" + std::to_string(serial) + ".tmp";
}

void RemoveLeftovers(int folder, const std::string& baseName) {
  // The entries are read through a descriptor of their own, so the caller's keeps its place.
  FileDescriptor scan(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!scan.Valid()) return;
  const std::unique_ptr<DIR, CloseEntries> entries(::fdopendir(scan.Get()));
  if (!entries) return;
  scan.Release();
  while (const dirent* entry = ::readdir(entries.get())) {
    if (!IsTemporaryName(entry->d_name, baseName)) continue;
    FileDescriptor leftover(
        ::openat(folder, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!leftover.Valid() || ::flock(leftover.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    ::unlinkat(folder, entry->d_name, 0);
  }
}

}  // namespace quenlow
