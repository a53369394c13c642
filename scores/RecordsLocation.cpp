// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/RecordsLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "scores/ProgramPath.h"

#ifndef QUENLOW_INSTALL_MARK
#error "the build says where the install mark lies, relative to the program's folder"
#endif

namespace quenlow {
namespace {

// A null path, as from an unset environment variable, counts as not absolute.
bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The mark is joined to the program's folder with its slash kept. A program path with no slash, or
// an empty mark, means not installed.
bool IsInstalled(const RecordsSetting& setting) {
  const std::size_t slash = setting.ProgramFile.rfind('/');
  if (slash == std::string::npos || setting.InstallMark.empty()) return false;
  // stat follows links, so a link to a regular file counts as the mark, while a folder of that
  // name does not.
  return IsRegularFile(setting.ProgramFile.substr(0, slash + 1) + setting.InstallMark);
}

std::string AccountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // Any failure, including a buffer too small for the entry, leaves the home unknown.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || !IsAbsolute(found->pw_dir)) {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

RecordsLocation RecordsLocationFor(const RecordsSetting& setting) {
  const std::string besideProgram = ScoreFilePathFor(setting.ProgramFile);
  if (!IsInstalled(setting)) return {besideProgram, false};
  // The data folder of the XDG base directories; a relative $XDG_DATA_HOME is to be ignored.
  std::string dataHome;
  // A $XDG_DATA_HOME of "/" alone is passed over like an unset one.
  if (IsAbsolute(setting.XdgDataHome) && setting.XdgDataHome[1] != '\0') {
    dataHome = setting.XdgDataHome;
  } else if (!setting.HomeFolder.empty()) {
    dataHome = setting.HomeFolder + "/.local/share";
  } else {
    // No home to keep records in: the save beside the program is refused and says where.
    return {besideProgram, false};
  }
  while (dataHome.size() > 1 && dataHome.back() == '/') dataHome.pop_back();
  // Trailing slashes were trimmed just before. For example, "/data//" becomes
  // "/data/quenlow/score.ini".
  return {dataHome + "/quenlow/score.ini", true};
}

RecordsLocation RecordsLocationOfThisProgram() {
  const char* home = std::getenv("HOME");
  // $HOME is used only when it is absolute. Otherwise the home comes from the account entry.
  return RecordsLocationFor({ProgramFile(), QUENLOW_INSTALL_MARK, std::getenv("XDG_DATA_HOME"),
                             IsAbsolute(home) ? std::string(home) : AccountHome()});
}

std::string ScoreFilePathFor(const std::string& programFile) {
  const std::size_t slash = programFile.rfind('/');
  const std::string directory =
      slash == std::string::npos ? std::string() : programFile.substr(0, slash + 1);
  // "/opt/q/quenlow" gives "/opt/q/score.ini", and a bare "quenlow" gives "score.ini".
  return directory + "score.ini";
}

void MakeFolderOf(const std::string& file) {
  // Every folder on the way down, the existing ones skipped.
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos;
       slash = file.find('/', slash + 1)) {
    // The search starts at index 1, so the root's slash is skipped. The part after the last slash
    // is the file, so it is never made. "/a/b/f" makes "/a", then "/a/b".
    const std::string folder = file.substr(0, slash);
    // Mode 0700 applies only to the folders made here. At the first failure other than an existing
    // folder, the rest are not tried.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace quenlow
