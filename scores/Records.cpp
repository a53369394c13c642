// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/Records.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "scores/ProfileInteger.h"

namespace quenlow {
namespace {

const char* const kSections[Records::kDifficulties] = {"easy", "normal", "hard"};

std::size_t IndexOf(int difficulty) {
  if (difficulty < 1 || difficulty > Records::kDifficulties)
    throw std::out_of_range("difficulty must be 1, 2 or 3");
  return static_cast<std::size_t>(difficulty - 1);
}

}  // namespace

Records::Records(RecordsLocation location, SaveCalls* calls)
    : file_(std::move(location.ScoreFile), calls), makesFolder_(location.PerUser) {}

const Record& Records::Best(int difficulty) const {
  return best_[IndexOf(difficulty)];
}

void Records::LoadRecords() {
  // One read of the file for all six values, so that a save by another running copy of the
  // game can never pair one version's name with another version's score.
  static const std::vector<ValueQuery> kQueries = [] {
    std::vector<ValueQuery> queries;
    for (const char* section : kSections) queries.push_back({section, "name"});
    for (const char* section : kSections) queries.push_back({section, "score"});
    return queries;
  }();
  const std::vector<std::optional<std::string>> values = file_.ReadValues(kQueries);
  for (std::size_t i = 0; i < best_.size(); ++i) {
    best_[i].Name = names_.FromFileBytes(values[i].value_or(""));
    best_[i].Score = ParseProfileInteger(values[best_.size() + i].value_or(""), 0);
  }
}

void Records::SaveRecord(int difficulty, Record record,
                         const std::function<void()>& beforeWriting) {
  const std::size_t i = IndexOf(difficulty);
  best_[i] = std::move(record);
  if (beforeWriting) beforeWriting();
  if (makesFolder_) MakeFolderOf(file_.Path());
  // Two separate writes, the name first: when it is refused, the score is not written either.
  file_.WriteString(kSections[i], "name", names_.ToFileBytes(best_[i].Name));
  file_.WriteInteger(kSections[i], "score", best_[i].Score);
}

void Records::ResetRecords() {
  if (makesFolder_) MakeFolderOf(file_.Path());
  for (const char* section : kSections) file_.WriteString(section, "name", "");
  for (const char* section : kSections) file_.WriteInteger(section, "score", 0);
  // Only a reset that went through reloads: the records then show whatever the file holds.
  LoadRecords();
}

}  // namespace quenlow
