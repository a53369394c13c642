// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A save under each failure the system can give it, and the temporary files that saves killed
// halfway leave behind.

#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "scores/FileReplace.h"
#include "scores/IniFile.h"
#include "tests/scores/FileFixture.h"
#include "tests/support/FaultySaveCalls.h"

namespace quenlow {
namespace {

using testing::FaultySaveCalls;
using testing::ReadBytes;
using testing::RenameHook;
using testing::TempFolder;
using testing::WriteBytes;
using Call = FaultySaveCalls::Call;

const std::string kOld = "[easy]\r\nname=Old\r\nscore=10\r\n; keep me\r\n";
const std::string kNew = "[easy]\r\nname=New\r\nscore=10\r\n; keep me\r\n";
const std::set<std::string> kScoreFileAlone = {"score.ini"};

TEST(SaveFailure, EachFailingCallKeepsOneWholeVersionAndLeavesNoTemporaryFile) {
  struct Case {
    Call call;
    int nth;              // which call of its kind fails
    bool newFileInPlace;  // the failure came after the rename
  };
  // The old file is read three times: up to the changed line, after it, and its end; the
  // second read fails halfway through the copy, the third where a read error could pass for
  // the end of the file.
  const Case cases[] = {
      {Call::Open, 1, false},   {Call::Read, 1, false},       {Call::Read, 2, false},
      {Call::Read, 3, false},   {Call::Write, 1, false},      {Call::Write, 2, false},
      {Call::Write, 3, false},  {Call::Fsync, 1, false},      {Call::Fchmod, 1, false},
      {Call::Rename, 1, false}, {Call::FsyncFolder, 1, true},
  };
  for (const Case& c : cases) {
    for (const int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(testing::NameOf(c.call)) + " #" + std::to_string(c.nth) + ", " +
                   std::strerror(error));
      TempFolder folder;
      const std::string path = folder.File("score.ini");
      WriteBytes(path, kOld);
      FaultySaveCalls calls;
      calls.Fail(c.call, error, c.nth);
      IniFile file(path, &calls);
      if (c.newFileInPlace) {
        EXPECT_NO_THROW(file.WriteString("easy", "name", "New"));
      } else {
        try {
          file.WriteString("easy", "name", "New");
          ADD_FAILURE() << "the save went through";
        } catch (const WriteError& refused) {
          EXPECT_EQ(refused.what(), "Unable to write to " + path);
        }
      }
      EXPECT_EQ(calls.Fired, 1) << "the fault never fired";
      EXPECT_EQ(ReadBytes(path), c.newFileInPlace ? kNew : kOld);
      EXPECT_EQ(folder.Entries(), kScoreFileAlone);
    }
  }
}

TEST(SaveFailure, AFirstSaveThatFailsLeavesNoFileAtAll) {
  for (const Call call : {Call::Open, Call::Write, Call::Fsync, Call::Rename}) {
    SCOPED_TRACE(testing::NameOf(call));
    TempFolder folder;
    FaultySaveCalls calls;
    calls.Fail(call, ENOSPC);
    EXPECT_THROW(IniFile(folder.File("score.ini"), &calls).WriteString("easy", "name", "New"),
                 WriteError);
    EXPECT_EQ(calls.Fired, 1);
    EXPECT_TRUE(folder.Entries().empty());
  }
}

struct SimulatedKill {};

// A save killed just before its rename, as SIGKILL or a power cut would stop it: the
// temporary file stays, whole and no longer locked.
std::string KilledSave(const std::string& path) {
  std::string left;
  RenameHook kill([&](const std::string& temporary) {
    left = temporary;
    throw SimulatedKill{};
  });
  EXPECT_THROW(IniFile(path, &kill).WriteString("easy", "name", "Killed"), SimulatedKill);
  return left;
}

TEST(LeftoverTemporaryFiles, TheNextSaveRemovesThoseOfKilledSavesAndNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kOld);
  // Even a save that is killed itself first removes what the one before it left.
  const std::string first = KilledSave(path);
  ASSERT_EQ(ReadBytes(first), "[easy]\r\nname=Killed\r\nscore=10\r\n; keep me\r\n");
  const std::string second = KilledSave(path);
  ASSERT_NE(first, second);
  EXPECT_FALSE(ReadBytes(first).has_value());
  ASSERT_TRUE(ReadBytes(second).has_value());
  // A name from an older game (pid and counter), and names that are not the game's own.
  WriteBytes(folder.File(".score.ini.4242-7.tmp"), "old leftover");
  const std::set<std::string> others = {
      ".score.ini.tmp",       ".score.ini.1-.tmp",  ".score.ini.-1.tmp",
      ".score.ini.1-2-3.tmp", ".score.ini.a-1.tmp", ".score.ini.1-2.tmp~",
      ".other.ini.1-2.tmp",   "score.ini.1-2.tmp",  "notes.txt"};
  for (const std::string& name : others) WriteBytes(folder.File(name), "keep");

  IniFile(path).WriteString("easy", "score", "20");
  std::set<std::string> expected = others;
  expected.insert("score.ini");
  EXPECT_EQ(folder.Entries(), expected);
  EXPECT_EQ(ReadBytes(path), "[easy]\r\nname=Old\r\nscore=20\r\n; keep me\r\n");
}

TEST(LeftoverTemporaryFiles, AFileLockedByASaveUnderWayStays) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kOld);
  // Another copy of the game, halfway through its save: its temporary file is locked.
  const std::string underWay = folder.File(".score.ini.31337-0.tmp");
  WriteBytes(underWay, kNew);
  const int held = ::open(underWay.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  IniFile(path).WriteString("easy", "score", "20");
  EXPECT_EQ(ReadBytes(underWay), kNew);

  // Once that save is gone, its file is a leftover like any other.
  ::close(held);
  IniFile(path).WriteString("easy", "score", "30");
  EXPECT_EQ(folder.Entries(), kScoreFileAlone);
}

TEST(LeftoverTemporaryFiles, ASaveInTheMiddleOfAnotherLeavesItsFileAlone) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kOld);
  // The first save's file is complete and waits for its rename while a second save runs.
  bool secondRan = false;
  RenameHook between([&](const std::string& temporary) {
    IniFile(path).WriteString("hard", "score", "5");
    secondRan = true;
    EXPECT_TRUE(ReadBytes(temporary).has_value()) << "the second save removed the first's file";
  });
  IniFile(path, &between).WriteString("easy", "name", "New");
  ASSERT_TRUE(secondRan);
  // The first save renames last, so its version is the one that stays.
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(folder.Entries(), kScoreFileAlone);
}

}  // namespace
}  // namespace quenlow
