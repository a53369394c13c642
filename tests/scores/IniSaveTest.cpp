// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a save reaches the disk: refused writes fail with the path and change nothing, the file
// keeps its permissions, and a crash before the new file is in place leaves the old one whole.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>

#include "scores/IniFile.h"
#include "tests/scores/FileFixture.h"
#include "tests/support/IniReads.h"

namespace quenlow {
namespace {

using testing::ModeOf;
using testing::ReadBytes;
using testing::ReadString;
using testing::RenameHook;
using testing::TempFolder;
using testing::WriteBytes;

// Old content with CRLF line ends and a comment line, so a byte comparison shows whether a refused
// save touched anything or a successful one rewrote more than the one line it changes.
const std::string kOld = "[easy]\r\nname=Old\r\nscore=10\r\n; keep me\r\n";

// Runs a write that must be refused and checks the error's text.
void ExpectRefused(IniFile& file) {
  // The message must be exactly the prefix followed by Path(), so an altered path or extra detail
  // fails; an exception of any other type is not caught here and escapes to the calling test.
  try {
    file.WriteString("easy", "name", "New");
    ADD_FAILURE() << "the write to " << file.Path() << " went through";
  } catch (const WriteError& error) {
    EXPECT_STREQ(error.what(), ("Unable to write to " + file.Path()).c_str());
  }
}

// Every mode lacks all write bits; with 0000 even reading the old file fails, and the write must
// still end in WriteError.
TEST(IniSaveRefused, FileWithoutAnyWritePermissionIsReadOnlyForEveryone) {
  // Also for the superuser, as the read-only attribute is on Windows.
  for (const mode_t mode : {0444, 0400, 0555, 0000}) {
    // A new folder for each mode, so the entry check sees only this round's files.
    TempFolder folder;
    const std::string path = folder.File("score.ini");
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    IniFile file(path);
    ExpectRefused(file);
    // The refusal also holds for an integer and for a section the file does not have yet.
    EXPECT_THROW(file.WriteInteger("hard", "score", 5), WriteError);
    EXPECT_EQ(ModeOf(path), mode);
    // Read permission is given back only so ReadBytes can open the file for the modes without it;
    // the mode was checked before this. std::oct prints the mode in the message as 444 rather than
    // its decimal value 292.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(path), kOld) << std::oct << mode;
    // No temporary file is left beside the score file after the refusal.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"score.ini"});
  }
}

// The four paths are a missing parent folder, a folder where the file should be, a regular file
// used as a parent folder, and a trailing slash that names a folder.
TEST(IniSaveRefused, MissingFolderOrAFolderInPlaceOfTheFile) {
  TempFolder folder;
  ASSERT_EQ(::mkdir(folder.File("score.ini").c_str(), 0755), 0);
  WriteBytes(folder.File("plain"), "x");
  for (const std::string& path : {folder.File("missing/score.ini"), folder.File("score.ini"),
                                  folder.File("plain/score.ini"), folder.File("score.ini/")}) {
    IniFile file(path);
    ExpectRefused(file);
  }
  // Nothing was made: "missing" does not exist, and the folder named score.ini is still empty, so
  // the trailing-slash path wrote nothing into it.
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plain", "score.ini"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("score.ini")));
}

TEST(IniSaveRefused, ReadOnlyFolder) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "running as the superuser, whom the system lets write into a read-only "
                    "folder; this case is checked only for other users";
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kOld);
  // With 0555 the folder can be read but no entry can be made in it, so neither a temporary file
  // nor a new file can be created.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
  IniFile existing(path);
  ExpectRefused(existing);
  // This file does not exist yet, so the save has to create it in the read-only folder.
  IniFile fresh(folder.File("other.ini"));
  ExpectRefused(fresh);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"score.ini"});
}

TEST(IniSave, KeepsThePermissionsOfTheFile) {
  // 0604 and 0622 are modes that a umask would not normally produce, so the save must copy the old
  // file's mode rather than work it out again.
  for (const mode_t mode : {0600, 0640, 0664, 0604, 0622}) {
    TempFolder folder;
    const std::string path = folder.File("score.ini");
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    IniFile(path).WriteString("easy", "name", "New");
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
  }
}

TEST(IniSave, NewFileGetsTheUsualModeOfNewFiles) {
  TempFolder folder;
  // The umask is process-wide, so it is set only around the one write and restored before any
  // check.
  const mode_t previous = ::umask(027);
  IniFile(folder.File("score.ini")).WriteString("easy", "name", "New");
  ::umask(previous);
  // 0640 is what the usual 0666 gives under umask 027: 0666 & ~027 = 0640.
  EXPECT_EQ(ModeOf(folder.File("score.ini")), 0640);
}

TEST(IniSave, ThroughASymbolicLinkKeepsTheLink) {
  TempFolder folder;
  ASSERT_EQ(::mkdir(folder.File("real").c_str(), 0755), 0);
  WriteBytes(folder.File("real/target.ini"), kOld);
  // The link target is relative, so it resolves against the link's folder to real/target.ini.
  ASSERT_EQ(::symlink("real/target.ini", folder.File("score.ini").c_str()), 0);
  IniFile file(folder.File("score.ini"));
  file.WriteString("easy", "name", "New");
  // If a temporary file were renamed onto the link's path, the link would become a regular file
  // and the target would keep the old content.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("score.ini")));
  EXPECT_EQ(ReadBytes(folder.File("real/target.ini")),
            "[easy]\r\nname=New\r\nscore=10\r\n; keep me\r\n");
  // The same IniFile object reads the new value back through the link.
  EXPECT_EQ(ReadString(file, "easy", "name", ""), "New");
}

TEST(IniSaveRefused, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  // 8000 padding bytes push the content past the 4096-byte limit below, so the write fails part of
  // the way through.
  const std::string big = kOld + "[padding]\r\nk=" + std::string(8000, 'p') + "\r\n";
  WriteBytes(path, big);
  IniFile file(path);
  // A file size limit makes the system refuse the write part of the way through, as a full
  // disk would.
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process when a write passes RLIMIT_FSIZE; ignoring it makes the
  // write fail with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Only the soft limit is lowered, so raising it again at the restore stays within the unchanged
  // hard limit.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The outcome is stored and checked only after the limit and handler are restored, so later file
  // writes in the test run are not cut off at 4096 bytes.
  bool refused = false;
  try {
    file.WriteString("easy", "name", "New");
  } catch (const WriteError& error) {
    refused = std::string(error.what()) == "Unable to write to " + path;
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadBytes(path), big);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"score.ini"});
}

// It has a type of its own, so EXPECT_THROW passes only for the throw from the hook and not for a
// WriteError.
struct SimulatedCrash {};

TEST(IniSave, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kOld);
  std::string temporaryPath;
  // The hook gets the temporary file's path just before that file would replace the score file.
  // Throwing there stops the save at that point, as a crash would, and leaves the temporary file
  // on disk.
  RenameHook crash([&](const std::string& temporary) {
    temporaryPath = temporary;
    throw SimulatedCrash{};
  });
  EXPECT_THROW(IniFile(path, &crash).WriteString("easy", "name", "New"), SimulatedCrash);
  EXPECT_EQ(ReadBytes(path), kOld);
  // The crash came after the new content was whole, beside the score file.
  ASSERT_FALSE(temporaryPath.empty());
  // The temporary file is in the score file's own folder, because a rename fails across file
  // systems.
  EXPECT_EQ(std::filesystem::path(temporaryPath).parent_path(), folder.Path());
  EXPECT_EQ(ReadBytes(temporaryPath), "[easy]\r\nname=New\r\nscore=10\r\n; keep me\r\n");

  // The leftover confuses neither the next reads nor the next writes, and the next write
  // removes it.
  IniFile file(path);
  EXPECT_EQ(ReadString(file, "easy", "name", ""), "Old");
  // Two writes in a row, so the final bytes show both changes and that the name became Next from
  // Old, not from the leftover's New.
  file.WriteInteger("easy", "score", 20);
  file.WriteString("easy", "name", "Next");
  EXPECT_EQ(ReadBytes(path), "[easy]\r\nname=Next\r\nscore=20\r\n; keep me\r\n");
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"score.ini"});
}

TEST(IniSave, TheNewContentIsCompleteBeforeItReplacesTheOldFile) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // These are optionals, so a hook that never ran leaves them unset, which differs from an empty
  // read.
  std::optional<std::string> seenOld;
  std::optional<std::string> seenNew;
  mode_t seenMode = 0;
  RenameHook look([&](const std::string& temporary) {
    seenOld = ReadBytes(path);
    seenNew = ReadBytes(temporary);
    seenMode = ModeOf(temporary);
  });
  // kOld has no [normal] section, so the write appends one and the expected content is kOld
  // followed by that section.
  IniFile(path, &look).WriteString("normal", "name", "Ann");
  const std::string expected = kOld + "[normal]\r\nname=Ann\r\n";
  EXPECT_EQ(seenOld, kOld);
  EXPECT_EQ(seenNew, expected);
  // The temporary file already has the old file's 0640 mode before the rename, so the score file
  // never has any other mode.
  EXPECT_EQ(seenMode, 0640u);
  EXPECT_EQ(ReadBytes(path), expected);
}

}  // namespace
}  // namespace quenlow
