// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The leaderboard: the record score and holder of each difficulty, and the button that wipes
// all three. A secondary window that never blocks the game; closing it only hides it, by its
// OK button, its close box or Escape. A screen reader reads it as a dialog whose description
// is the three records.

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace quenlow {

class Records;

class LeaderboardWindow : public QWidget {
  Q_OBJECT

 public:
  // Wipes the records; true when they were wiped (a refused write leaves them as they were).
  using ResetAction = std::function<bool()>;

  LeaderboardWindow(const Records& records, ResetAction reset, QWidget* mainWindow);

  // Refills the labels from the records in memory and brings the window to the front with
  // the focus on OK, so that a reflex Enter closes it rather than wiping the records; the
  // first showing centres it on the main window.
  void Show();
  // Sets the six record labels, and the description a screen reader reads, from the records
  // in memory.
  void RefillLabels();

  // One row per difficulty, easy first: its title, the record score, the holder's name.
  struct Row {
    QLabel* Title = nullptr;
    QLabel* Score = nullptr;
    QLabel* Name = nullptr;
  };
  std::array<Row, 3> Rows;
  QPushButton* ResetButton = nullptr;
  QPushButton* CloseButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ResetClick();
  void CloseClick() { close(); }

  const Records& records_;
  ResetAction reset_;
  QWidget* mainWindow_;
  bool placed_ = false;
};

}  // namespace quenlow
