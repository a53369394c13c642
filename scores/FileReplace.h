// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file replaced whole: the new content goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old file, which keeps its permissions. A crash leaves
// either the old file or the new one, never half of one.
//
// A save killed halfway leaves its temporary file behind; the next save removes it
// (SaveLeftovers.h). Creating and locking a temporary file, and looking for leftovers, happen
// under a lock on the folder, so no save ever sees another's file in the moment between its
// creation and its lock.

#include <sys/types.h>

#include <stdexcept>
#include <string>

#include "scores/ByteSource.h"
#include "scores/FileSource.h"
#include "scores/SaveCalls.h"

namespace quenlow {

// Thrown when the system refuses a write. what() is "Unable to write to <path>".
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One replacement of the file at `path`. Construction finds the file to replace (a symbolic
// link stays a link: the file it names is replaced) and opens it, throwing WriteError when the
// system will not let it be written: no write permission bit at all (read-only for every user,
// the superuser included), a missing folder or one that refuses new files, no regular file.
class FileReplacement {
 public:
  // `calls` makes the system calls of the save; null for the real ones.
  FileReplacement(std::string path, SaveCalls* calls);

  // The file as it is, read from its start; null when there is none yet.
  ByteSource* Current() { return exists_ ? &source_ : nullptr; }
  // Writes the file with the edit made and puts it in place. Throws WriteError when the system
  // refuses, the file then being as it was.
  void Commit(const Edit& edit);
  // The refusal of this write.
  WriteError Refused() const;

 private:
  SaveCalls realCalls_;
  SaveCalls& calls_;
  std::string path_;
  std::string target_;
  bool exists_ = false;
  mode_t mode_ = 0;
  uid_t owner_ = 0;
  gid_t group_ = 0;
  FileSource source_;
};

}  // namespace quenlow
