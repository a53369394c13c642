// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The best score of each difficulty and the name of its holder, kept in a score file whose
// place the records are given when they are made: beside a portable program, in the player's
// data folder for an installed one (RecordsLocation.h).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "scores/IniFile.h"
#include "scores/NameText.h"
#include "scores/RecordsLocation.h"

namespace quenlow {

// One difficulty's record. The name is UTF-8 text; the file keeps it as GB18030 bytes
// (NameText.h). A record nobody holds yet has an empty name and the score 0.
struct Record {
  std::string Name;
  std::int32_t Score = 0;
  bool operator==(const Record&) const = default;
};

class Records {
 public:
  // Difficulties are numbered 1 (easy), 2 (normal), 3 (hard).
  static constexpr int kDifficulties = 3;

  // `calls` makes the system calls of each save (SaveCalls.h); null for the real ones.
  explicit Records(RecordsLocation location, SaveCalls* calls = nullptr);

  const std::string& Path() const { return file_.Path(); }
  // The record of a difficulty 1..3; std::out_of_range for another.
  const Record& Best(int difficulty) const;

  // Reads each difficulty's name and score, all six in one read of the file. Missing values
  // give an empty name and a score of 0. Writes nothing.
  void LoadRecords();
  // Makes `record` the difficulty's record in memory, runs `beforeWriting` (which may show
  // the new record), then writes the name and then the score. Throws WriteError when a write
  // is refused: the record stays in memory, and a refused name leaves the score unwritten.
  // std::out_of_range for a difficulty other than 1..3, before anything changes.
  void SaveRecord(int difficulty, Record record,
                  const std::function<void()>& beforeWriting = nullptr);
  // Writes the three empty names, then the three scores 0, then reloads. Throws WriteError
  // when a write is refused: the records in memory then keep their values.
  void ResetRecords();

 private:
  IniFile file_;
  // Set for a score file in the player's data folder: the folder is made before each write.
  bool makesFolder_;
  NameText names_;
  std::array<Record, kDifficulties> best_;
};

}  // namespace quenlow
