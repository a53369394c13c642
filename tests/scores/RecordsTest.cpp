// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three records: loading, saving one, resetting all, the failure rules, and where the
// score file lies.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "scores/Records.h"
#include "scores/RecordsLocation.h"
#include "tests/scores/FileFixture.h"
#include "tests/support/FaultySaveCalls.h"

namespace quenlow {

// Lets gtest print a Record as {name, score} in failure messages instead of raw bytes; gtest finds
// this overload by argument-dependent lookup, which is why it sits in namespace quenlow rather
// than in the anonymous namespace.
void PrintTo(const Record& record, std::ostream* out) {
  *out << '{' << record.Name << ", " << record.Score << '}';
}

namespace {

using testing::FaultySaveCalls;
using testing::ReadBytes;
using testing::RenameHook;
using testing::TempFolder;
using testing::WriteBytes;
using Call = FaultySaveCalls::Call;

// The exact bytes that saving difficulties 1, 2 and 3 into an empty file produces: CR LF line
// ends, sections in difficulty order, and name before score in each section.
const std::string kThreeRecords =
    "[easy]\r\nname=Ann\r\nscore=150\r\n"
    "[normal]\r\nname=Bo\r\nscore=2000\r\n"
    "[hard]\r\nname=Cy\r\nscore=-7\r\n";

// The records of easy, normal and hard.
void ExpectRecords(const Records& records, const std::array<Record, 3>& expected) {
  // Difficulty d is checked against expected[d - 1], so expected lists easy, normal and hard in
  // that order.
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(records.Best(d), expected[d - 1]) << "difficulty " << d;
}

// Three value-initialised records, expected wherever nothing was loaded or a reset succeeded.
const std::array<Record, 3> kNoRecords{};

// Loading with no file leaves every record at its default, and the empty folder shows that loading
// never creates the file.
TEST(Records, FirstStartWithoutAFileGivesEmptyRecordsAndCreatesNothing) {
  TempFolder folder;
  Records records({folder.File("score.ini")});
  records.LoadRecords();
  ExpectRecords(records, kNoRecords);
  EXPECT_TRUE(folder.Entries().empty());
}

// The hard score 0x10 must read as 16, so a hex prefix is accepted; normal has no name line, so
// its name stays empty.
TEST(Records, LoadTakesEachValueFromItsOwnSection) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  // Order carries no meaning; a bad score reads as 0 and a missing name as empty.
  WriteBytes(path,
             "[hard]\nscore=0x10\nname=Cy\n[normal]\nscore=abc\n[easy]\nscore=5\n"
             "name=\xBC\xF2\xB5\xA5\xBC\xB6\n");
  Records records({path});
  records.LoadRecords();
  ExpectRecords(records, {{{"简单级", 5}, {"", 0}, {"Cy", 16}}});
}

// The inner scope ends the first Records before the file is read and loaded again by a fresh
// instance.
TEST(Records, ThreeRecordsSurviveARoundTripThroughTheFile) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  {
    Records records({path});
    records.LoadRecords();
    records.SaveRecord(1, {"Ann", 150});
    records.SaveRecord(2, {"Bo", 2000});
    records.SaveRecord(3, {"Cy", -7});
  }
  EXPECT_EQ(ReadBytes(path), kThreeRecords);
  Records later({path});
  later.LoadRecords();
  ExpectRecords(later, {{{"Ann", 150}, {"Bo", 2000}, {"Cy", -7}}});
}

// Blanks, a comment, LF line ends and other sections in the file must all survive byte for byte.
TEST(Records, SaveWritesTheNameThenTheScoreAndTouchesNoOtherSection) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  const std::string others = "[hard]\nscore = 9 \n; note\n[normal]\n  name=x\n";
  WriteBytes(path, others);
  std::vector<std::string> saves;
  // The hook sees each temporary file just before its rename, so saves collects one entry per
  // write.
  RenameHook hook([&](const std::string& temporary) { saves.push_back(*ReadBytes(temporary)); });
  Records records({path}, &hook);
  records.SaveRecord(1, {"Ann", 300});
  // Two writes per save: the first appends the missing section with only the name, the second adds
  // the score; each is appended with CR LF even though the file uses LF.
  EXPECT_EQ(saves, (std::vector<std::string>{others + "[easy]\r\nname=Ann\r\n",
                                             others + "[easy]\r\nname=Ann\r\nscore=300\r\n"}));
  EXPECT_EQ(ReadBytes(path), saves.back());
}

// An empty name is written as "name=" and loads back empty, not as a missing record.
TEST(Records, CancelledNameEntryIsStoredAsAnEmptyName) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kThreeRecords);
  Records records({path});
  records.LoadRecords();
  records.SaveRecord(2, {"", 2050});
  EXPECT_EQ(ReadBytes(path),
            "[easy]\r\nname=Ann\r\nscore=150\r\n"
            "[normal]\r\nname=\r\nscore=2050\r\n"
            "[hard]\r\nname=Cy\r\nscore=-7\r\n");
  Records nextStart({path});
  nextStart.LoadRecords();
  ExpectRecords(nextStart, {{{"Ann", 150}, {"", 2050}, {"Cy", -7}}});
}

// Reset rewrites existing keys in place, so "extra=1" keeps its spot between name and score.
TEST(Records, ResetClearsTheThreeRecordsAndKeepsEverythingElse) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path,
             "; Quenlow\r\n[options]\r\nsound=on\r\n"
             "[easy]\r\nname=Ann\r\nextra=1\r\nscore=150\r\n"
             "[normal]\r\nscore=2000\r\n"
             "[hard]\r\nname=Cy\r\n");
  Records records({path});
  records.LoadRecords();
  records.ResetRecords();
  // Keys a section lacked are appended at its end: normal gets name after score, and hard gets
  // score after name.
  EXPECT_EQ(ReadBytes(path),
            "; Quenlow\r\n[options]\r\nsound=on\r\n"
            "[easy]\r\nname=\r\nextra=1\r\nscore=0\r\n"
            "[normal]\r\nscore=0\r\nname=\r\n"
            "[hard]\r\nname=\r\nscore=0\r\n");
  ExpectRecords(records, kNoRecords);
}

// The removed file leaves memory holding a record with no file behind it; reset then writes all
// three sections anew and clears memory.
TEST(Records, ResetOfAMissingFileWritesThreeEmptySections) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  Records records({path});
  records.SaveRecord(3, {"only in memory", 400});
  std::filesystem::remove(path);
  records.ResetRecords();
  EXPECT_EQ(ReadBytes(path),
            "[easy]\r\nname=\r\nscore=0\r\n"
            "[normal]\r\nname=\r\nscore=0\r\n"
            "[hard]\r\nname=\r\nscore=0\r\n");
  ExpectRecords(records, kNoRecords);
}

// afterWrites[i] is the file once i writes have succeeded: the three names first (easy, normal,
// hard), then the three scores.
TEST(Records, ResetWritesNamesThenScoresAndStopsAtARefusedWriteWithoutReloading) {
  // The file after each of the six writes of a reset, in their order.
  const std::string afterWrites[] = {
      kThreeRecords,
      "[easy]\r\nname=\r\nscore=150\r\n[normal]\r\nname=Bo\r\nscore=2000\r\n"
      "[hard]\r\nname=Cy\r\nscore=-7\r\n",
      "[easy]\r\nname=\r\nscore=150\r\n[normal]\r\nname=\r\nscore=2000\r\n"
      "[hard]\r\nname=Cy\r\nscore=-7\r\n",
      "[easy]\r\nname=\r\nscore=150\r\n[normal]\r\nname=\r\nscore=2000\r\n"
      "[hard]\r\nname=\r\nscore=-7\r\n",
      "[easy]\r\nname=\r\nscore=0\r\n[normal]\r\nname=\r\nscore=2000\r\n"
      "[hard]\r\nname=\r\nscore=-7\r\n",
      "[easy]\r\nname=\r\nscore=0\r\n[normal]\r\nname=\r\nscore=0\r\n"
      "[hard]\r\nname=\r\nscore=-7\r\n",
  };
  // Refusing the k-th rename (and every one after it) must leave afterWrites[k - 1], so reset
  // stops at its first failed write.
  for (int refused = 1; refused <= 6; ++refused) {
    TempFolder folder;
    const std::string path = folder.File("score.ini");
    WriteBytes(path, kThreeRecords);
    // Memory that differs from the file shows whether the reset read the file back.
    WriteBytes(path,
               "[easy]\r\nname=memory\r\nscore=150\r\n[normal]\r\nname=Bo\r\nscore=2000\r\n"
               "[hard]\r\nname=Cy\r\nscore=12345\r\n");
    FaultySaveCalls calls;
    calls.Fail(Call::Rename, ENOSPC, refused);
    Records records({path}, &calls);
    records.LoadRecords();
    WriteBytes(path, kThreeRecords);
    EXPECT_THROW(records.ResetRecords(), WriteError) << "write " << refused;
    EXPECT_EQ(ReadBytes(path), afterWrites[refused - 1]) << "write " << refused;
    // A failed reset keeps every in-memory record as loaded; on refusal 6 the hard score stays
    // 12345 even though the file holds -7.
    ExpectRecords(records, {{{"memory", 150}, {"Bo", 2000}, {"Cy", 12345}}});
  }
}

// Case 1 refuses the name write, so the file stays untouched; case 2 refuses the score write, so
// the name Dee is on disk with the old score 2000.
TEST(Records, RefusedNameWriteLeavesTheScoreUnwrittenAndTheRecordInMemory) {
  struct Case {
    int refusedWrite;
    std::string file;
  };
  const Case cases[] = {
      {1, kThreeRecords},
      {2,
       "[easy]\r\nname=Ann\r\nscore=150\r\n[normal]\r\nname=Dee\r\nscore=2000\r\n"
       "[hard]\r\nname=Cy\r\nscore=-7\r\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.File("score.ini");
    WriteBytes(path, kThreeRecords);
    FaultySaveCalls calls;
    calls.Fail(Call::Rename, ENOSPC, c.refusedWrite);
    Records records({path}, &calls);
    records.LoadRecords();
    EXPECT_THROW(records.SaveRecord(2, {"Dee", 2050}), WriteError);
    EXPECT_EQ(ReadBytes(path), c.file) << "write " << c.refusedWrite;
    // Memory takes the new record in both cases, even though the save threw.
    ExpectRecords(records, {{{"Ann", 150}, {"Dee", 2050}, {"Cy", -7}}});
  }
}

TEST(Records, ReadOnlyScoreFileFailsSaveAndResetWithThePath) {
  TempFolder folder;
  const std::string path = folder.File("score.ini");
  WriteBytes(path, kThreeRecords);
  // The file is made read-only rather than failing a system call, so the error must name the path.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  Records records({path});
  records.LoadRecords();
  for (const auto& operation : {std::function<void()>([&] {
                                  records.SaveRecord(1, {"New", 500});
                                }),
                                std::function<void()>([&] { records.ResetRecords(); })}) {
    try {
      operation();
      ADD_FAILURE() << "the write went through";
    } catch (const WriteError& error) {
      EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
    }
    EXPECT_EQ(ReadBytes(path), kThreeRecords);
    // The first operation already put New 500 into memory, and the failed reset in the second run
    // leaves it there.
    ExpectRecords(records, {{{"New", 500}, {"Bo", 2000}, {"Cy", -7}}});
  }
}

TEST(Records, OnlyTheThreeDifficultiesHaveRecords) {
  TempFolder folder;
  Records records({folder.File("score.ini")});
  // 0, 4 and -1 lie outside 1..3; both calls must throw, and neither may create the file or change
  // memory.
  for (const int d : {0, 4, -1}) {
    EXPECT_THROW(records.SaveRecord(d, {"x", 1}), std::out_of_range) << d;
    EXPECT_THROW(records.Best(d), std::out_of_range) << d;
  }
  EXPECT_TRUE(folder.Entries().empty());
  ExpectRecords(records, kNoRecords);
}

TEST(ScoreFilePath, IsTheProgramFolderWithItsSeparatorAndTheFileName) {
  struct Case {
    const char* program;
    const char* expected;
  };
  // Everything up to the last '/' is kept as it is, with "." segments left unresolved; a path
  // ending in '/' keeps the whole path, and a bare name gives a bare "score.ini".
  for (const Case c :
       {Case{"/opt/quenlow/quenlow", "/opt/quenlow/score.ini"}, Case{"/quenlow", "/score.ini"},
        Case{"/home/a b/游戏/quenlow.bin", "/home/a b/游戏/score.ini"},
        Case{"/srv/game.d/./bin/quenlow", "/srv/game.d/./bin/score.ini"},
        Case{"/opt/quenlow/", "/opt/quenlow/score.ini"}, Case{"quenlow", "score.ini"}}) {
    EXPECT_EQ(ScoreFilePathFor(c.program), c.expected) << c.program;
  }
}

TEST(ScoreFilePath, FollowsTheProgramFileNotTheWorkingDirectory) {
  TempFolder elsewhere;
  const std::filesystem::path before = std::filesystem::current_path();
  // The working directory is moved away so that a path built from it would differ from the
  // expected one.
  std::filesystem::current_path(elsewhere.Path());
  // The test program carries no install mark, so its records lie beside it.
  const RecordsLocation location = RecordsLocationOfThisProgram();
  const std::string path = location.ScoreFile;
  // Restored before the checks, so later tests run in the original directory whatever the result.
  std::filesystem::current_path(before);
  EXPECT_FALSE(location.PerUser);
  const std::filesystem::path expected =
      std::filesystem::canonical(QUENLOW_TEST_BINARY_DIR) / "score.ini";
  EXPECT_EQ(std::filesystem::path(path), expected);
}

}  // namespace
}  // namespace quenlow
