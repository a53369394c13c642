// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an installed and a portable copy keep the records, and the per-user folder that the
// first save makes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "scores/Records.h"
#include "scores/RecordsLocation.h"
#include "tests/scores/FileFixture.h"

namespace quenlow {
namespace {

using testing::ModeOf;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The mark is resolved from the program's folder: for usr/games/quenlow it is
// usr/games/../share/quenlow/installed.
constexpr const char* kMark = "../share/quenlow/installed";

// A copy of the game under <folder>/usr/games, installed or not.
struct GameTree {
  // The program is an empty file, and the mark file is written only for an installed tree.
  explicit GameTree(bool installed) {
    std::filesystem::create_directories(folder.File("usr/games"));
    WriteBytes(program, "");
    if (installed) {
      std::filesystem::create_directories(folder.File("usr/share/quenlow"));
      WriteBytes(folder.File("usr/share/quenlow/installed"), "");
    }
  }
  TempFolder folder;
  // This is declared after folder, so folder is already built when its File call runs here.
  std::string program = folder.File("usr/games/quenlow");
};

TEST(RecordsLocation, InstalledCopiesUseThePlayersDataFolderAndOthersTheProgramFolder) {
  struct Case {
    const char* what;
    bool installed;
    std::optional<std::string> xdgDataHome;
    std::string home;
    const char* expectedBelowFolder;  // "" for a path outside the tree, given by `expected`
    std::string expected;
    bool perUser;
  };
  // The data variable is used only when it is absolute, with trailing slashes dropped. When it is
  // unset, empty or relative, the path falls back to home/.local/share. Without a home at all,
  // even an installed copy keeps the file beside the program and is not per-user.
  const Case cases[] = {
      {"portable, variable set", false, "/data", "/home/ann", "usr/games/score.ini", "", false},
      {"installed, variable set", true, "/data", "/home/ann", "", "/data/quenlow/score.ini", true},
      {"installed, trailing slashes", true, "/data//", "/home/ann", "", "/data/quenlow/score.ini",
       true},
      {"installed, variable unset", true, std::nullopt, "/home/ann", "",
       "/home/ann/.local/share/quenlow/score.ini", true},
      {"installed, variable empty", true, "", "/home/ann", "",
       "/home/ann/.local/share/quenlow/score.ini", true},
      {"installed, variable relative", true, "data", "/home/ann", "",
       "/home/ann/.local/share/quenlow/score.ini", true},
      {"installed, no home at all", true, std::nullopt, "", "usr/games/score.ini", "", false},
  };
  for (const Case& c : cases) {
    GameTree tree(c.installed);
    // An unset variable is passed as nullptr, which differs from an empty string.
    const RecordsLocation location = RecordsLocationFor(
        {tree.program, kMark, c.xdgDataHome ? c.xdgDataHome->c_str() : nullptr, c.home});
    const std::string expected =
        *c.expectedBelowFolder ? tree.folder.File(c.expectedBelowFolder) : c.expected;
    EXPECT_EQ(location.ScoreFile, expected) << c.what;
    EXPECT_EQ(location.PerUser, c.perUser) << c.what;
  }
}

TEST(RecordsLocation, OnlyARegularMarkFileBesideTheProgramCountsAsInstalled) {
  // A folder where the mark belongs, a mark for another program folder, an unknown program.
  GameTree folderMark(false);
  // A folder at the mark's path does not count as the mark.
  std::filesystem::create_directories(folderMark.folder.File("usr/share/quenlow/installed"));
  GameTree copied(true);
  std::filesystem::create_directories(copied.folder.File("home/ann/bin"));
  // This copy's folder has no share/quenlow/installed beside it, although the tree's usr/share has
  // one.
  const std::string copy = copied.folder.File("home/ann/bin/quenlow");
  for (const auto& [program, expected] :
       {std::pair{folderMark.program, folderMark.folder.File("usr/games/score.ini")},
        std::pair{copy, copied.folder.File("home/ann/bin/score.ini")},
        std::pair{std::string(), std::string("score.ini")}}) {
    const RecordsLocation location = RecordsLocationFor({program, kMark, "/data", "/home/ann"});
    EXPECT_EQ(location.ScoreFile, expected) << program;
    EXPECT_FALSE(location.PerUser) << program;
  }
}

TEST(RecordsLocation, TheFirstSaveMakesTheMissingDataFolderForThePlayerOnly) {
  TempFolder home;
  const std::string file = home.File(".local/share/quenlow/score.ini");
  // PerUser allows the save to make the missing folders.
  Records records({file, /*PerUser=*/true});
  records.LoadRecords();
  EXPECT_FALSE(std::filesystem::exists(home.File(".local"))) << "loading made a folder";
  records.SaveRecord(1, {"Ann", 150});
  EXPECT_EQ(ReadBytes(file), "[easy]\r\nname=Ann\r\nscore=150\r\n");
  // The new quenlow folder is readable by the player alone.
  EXPECT_EQ(ModeOf(home.File(".local/share/quenlow")), 0700u);
  // A reset goes through the same way once the folder is gone again.
  std::filesystem::remove_all(home.File(".local"));
  // Once the folder is gone again, a reset writes the file by making the folders anew.
  records.ResetRecords();
  EXPECT_TRUE(ReadBytes(file).has_value());
}

TEST(RecordsLocation, AFolderThatCannotBeMadeRefusesTheSaveWithTheFilesPath) {
  TempFolder home;
  // A file where the data folder should be: no folder can be made below it.
  WriteBytes(home.File(".local"), "in the way");
  const std::string file = home.File(".local/share/quenlow/score.ini");
  Records records({file, /*PerUser=*/true});
  std::string message;
  try {
    records.SaveRecord(2, {"", 900});
  } catch (const WriteError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, "Unable to write to " + file);
  // The refused save still leaves the new record in memory.
  EXPECT_EQ(records.Best(2).Score, 900);
  // The file that is in the way keeps its content.
  EXPECT_EQ(ReadBytes(home.File(".local")), "in the way");
}

TEST(RecordsLocation, ACopyBesideItsProgramNeverMakesFolders) {
  TempFolder folder;
  // Without PerUser, the missing folder is not made and the save is refused.
  Records records({folder.File("gone/score.ini")});
  EXPECT_THROW(records.SaveRecord(1, {"Ann", 0}), WriteError);
  EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));
}

}  // namespace
}  // namespace quenlow
