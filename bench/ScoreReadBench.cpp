// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own score-file reads under the stopwatch: the records read each holder's name and
// score with one lookup apiece, from a file the game wrote or one a player edited. Built beside
// another commit's copy of this file, it compares the two reads on the CPU clock.

#include <benchmark/benchmark.h>

#include <string>

#include "scores/IniSyntax.h"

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

void ReadRecords(benchmark::State& state, const std::string& file) {
  const std::string sections[] = {"easy", "normal", "hard"};
  const std::string keys[] = {"name", "score"};
  for (auto _ : state) {
    for (const std::string& section : sections) {
      for (const std::string& key : keys) {
        MemorySource source(file);
        Lookup found = FindKey(source, section, key);
        benchmark::DoNotOptimize(found);
      }
    }
  }
}

void BM_ReadRecords_GameFile(benchmark::State& state) {
  ReadRecords(state, kGameFile);
}
BENCHMARK(BM_ReadRecords_GameFile);

void BM_ReadRecords_EditedFile(benchmark::State& state) {
  static const std::string file = EditedFile();
  ReadRecords(state, file);
}
BENCHMARK(BM_ReadRecords_EditedFile);

}  // namespace
}  // namespace quenlow

BENCHMARK_MAIN();
