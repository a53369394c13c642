// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the board, the time bar, the two labels, the menu and the timer. It owns
// the game and hands every event to the play flow; the flow reaches back through Screen.

#include <QMainWindow>
#include <memory>
#include <string>

#include "game/Game.h"
#include "game/Random.h"
#include "scores/Records.h"
#include "scores/RecordsLocation.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardPicture.h"
#include "ui/BoardSight.h"
#include "ui/PlayFlow.h"
#include "ui/Screen.h"
#include "ui/TileSet.h"
#include "ui/qt/SpokenLines.h"

class QLabel;
class QTimer;

namespace quenlow {

class BoardView;
class GameMenu;
class PictureView;
class TimeGauge;
class LeaderboardWindow;
namespace testing {
class MainWindowProbe;
}

class MainWindow : public QMainWindow, public Screen {
  Q_OBJECT

 public:
  // The game keeps its records in score.ini beside the program, or, once installed, in the
  // player's data folder.
  MainWindow();
  explicit MainWindow(const RecordsLocation& location);
  ~MainWindow() override;

  // The time between two ticks of the time bar (three seconds unless QUENLOW_TICK_MS says).
  void SetTickPeriod(int milliseconds);

  // Screen.
  void ShowMessage(const quenlow::Text& text) override;
  bool AskQuestion(const quenlow::Text& text) override;
  std::string AskName(const quenlow::Text& title, const quenlow::Text& prompt) override;
  void ShowError(const std::string& text) override;
  void SetGauge(int value, GaugeColour colour) override;
  void SetGaugeVisible(bool visible) override;
  void SetLevelText(const quenlow::Text& text) override;
  void SetScoreText(const std::string& text) override;
  void SetScoreVisible(bool visible) override;
  void SetTimerRunning(bool running) override;
  void SetBoardEnabled(bool enabled) override;
  void SetPaused(bool paused) override;
  void RepaintBoard() override;
  void Wait(int milliseconds) override;
  void ShowLeaderboard() override;
  void ShowAbout() override;
  void CloseWindow() override;
  void Announce(const quenlow::Text& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What the window's tests and benchmarks read of it beyond its controls.
  friend class testing::MainWindowProbe;

  void LoadRecords();
  void CreateControls();
  // The menu bar; a new game from it brings the board to the front.
  void CreateMenu();
  // Runs one event of the window through the flow, then shows what it drew.
  template <typename F>
  void Forward(F&& handler);

  // Brings the window to the front with the board holding the keys.
  void FocusBoard();
  // Tells assistive technology, when it listens, what the last event changed on the board.
  void ReportBoard();
  void BoardPress(int x, int y);
  // True when the key is one the board takes.
  bool BoardKeyPress(int qtKey);
  void Tick();
  // Draws the board picture anew at the scale of a screen of this pixel ratio, when that
  // differs from the scale it has: moved to a screen at 200 %, the board stays sharp.
  void FollowScreenScale(qreal ratio);
  // The pause picture at the board picture's scale.
  void LoadPausePicture();

  ClockRandom random_;
  quenlow::Game game_;
  quenlow::Records records_;
  BoardPicture picture_;
  TileSet tiles_;  // the artwork's, decoded when the first board is drawn
  bool screenFollowed_ = false;
  BoardDrawing drawing_;
  PlayFlow flow_;
  BoardSight reportedSight_;  // what assistive technology was last told of the board

  // The controls, bottom of the stacking order first.
  BoardView* boardView_ = nullptr;
  PictureView* pausePicture_ = nullptr;
  TimeGauge* timeBar_ = nullptr;
  QLabel* levelLabel_ = nullptr;
  QLabel* scoreLabel_ = nullptr;
  QTimer* tickTimer_ = nullptr;
  std::unique_ptr<GameMenu> menu_;
  LeaderboardWindow* leaderboard_ = nullptr;
  SpokenLines spoken_{this};  // what a screen-reader player hears that nothing shows
};

}  // namespace quenlow
