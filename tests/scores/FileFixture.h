// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few file helpers the score tests share; each test's files lie in a TempFolder.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "scores/IniFile.h"
#include "scores/SaveCalls.h"
#include "tests/support/TempFolder.h"

namespace quenlow::testing {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The file's bytes, or nothing when it cannot be read as a file.
inline std::optional<std::string> ReadBytes(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) return std::nullopt;
  return bytes;
}

inline mode_t ModeOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return info.st_mode & 07777;
}

// The save's system calls as they are, but the rename first hands the temporary file's path to
// a function: the new content is whole and flushed then, and the old file still in place. A
// function that throws stops the save there as a kill would, and its temporary file stays.
class RenameHook : public SaveCalls {
 public:
  template <typename F>
  explicit RenameHook(F hook) : hook_(std::move(hook)) {}
  int Rename(const char* from, const char* to) override {
    hook_(from);
    return SaveCalls::Rename(from, to);
  }

 private:
  std::function<void(const std::string&)> hook_;
};

}  // namespace quenlow::testing
