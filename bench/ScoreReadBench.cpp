// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own score-file reads under the stopwatch: the records read each holder's name and
// score from a file on disk, one the game wrote or one a player edited. The benchmark uses
// only the records' public face, so the same file builds against another commit's game to
// compare the two reads on the CPU clock in one run.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "scores/Records.h"
#include "tests/support/TempFolder.h"

namespace quenlow {
namespace {

// Three records as the game writes them.
const std::string kGameFile =
    "[easy]\r\nname=Ann\r\nscore=1840\r\n[normal]\r\nname=Bo\r\nscore=960\r\n"
    "[hard]\r\nname=Chen\r\nscore=420\r\n";

// The same records with comments, other sections and keys around them, as an edited file
// may hold them.
std::string EditedFile() {
  std::string text = "; kept by hand\r\n[window]\r\nleft=10\r\ntop=20\r\n";
  for (const char* section : {"easy", "normal", "hard"}) {
    text.append("[").append(section).append("]\r\n");
    for (int i = 0; i < 8; ++i) text.append("note").append(std::to_string(i)).append("=x\r\n");
    text.append("name = 'Ann' \r\nscore=1840\r\n");
  }
  return text;
}

void LoadRecords(benchmark::State& state, const std::string& bytes) {
  const testing::TempFolder folder("quenlow-bench");
  const std::string path = (folder.Path() / "score.ini").string();
  std::ofstream(path, std::ios::binary) << bytes;
  Records records(RecordsLocation{path, false});
  for (auto _ : state) {
    records.LoadRecords();
    benchmark::DoNotOptimize(records.Best(1));
  }
}

void BM_LoadRecords_GameFile(benchmark::State& state) {
  LoadRecords(state, kGameFile);
}
BENCHMARK(BM_LoadRecords_GameFile);

void BM_LoadRecords_EditedFile(benchmark::State& state) {
  LoadRecords(state, EditedFile());
}
BENCHMARK(BM_LoadRecords_EditedFile);

}  // namespace
}  // namespace quenlow

BENCHMARK_MAIN();
