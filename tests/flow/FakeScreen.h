// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scripted screen for the play flow: it logs what the flow asks of the window, answers its
// boxes from lists the test fills, and keeps what the labels and the time bar would show.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Chinese.h"
#include "ui/Screen.h"

namespace quenlow::testing {

class FakeScreen final : public Screen {
 public:
  // Every call but the time bar's, in order: "message:<text>", "question:<text>",
  // "name:<title>|<prompt>", "error:<text>", "repaint", "wait:<ms>", "leaderboard",
  // "about", "close", "timer:on|off", "board:on|off", "paused:on|off", "level:<text>",
  // "score:<text>", "score-visible:on|off", "gauge-visible:on|off", "announce:<text>" (what a
  // screen reader is told to speak). The catalogue's texts are
  // logged in the game's own language, Chinese.
  std::vector<std::string> log;

  // Answers of the question box and the name box, taken from the front; when they run
  // out, the question is answered No and the name box is cancelled.
  std::deque<bool> answers;
  std::deque<std::string> names;

  // Runs inside every modal box (message, question, name entry) while it is open.
  std::function<void()> insideBox;
  std::function<void()> onRepaint;
  std::function<void()> onLeaderboard;
  int boxDepth = 0;

  int gauge = -1;  // -1 until the flow first sets it
  GaugeColour gaugeColour = GaugeColour::Green;
  bool gaugeAlwaysInRange = true;
  bool gaugeVisible = false;
  std::string levelText;
  std::string scoreText = "0";
  bool scoreVisible = false;
  bool timerRunning = false;
  bool boardEnabled = true;
  bool paused = false;

  void ShowMessage(const Text& text) override {
    log.push_back("message:" + Chinese(text));
    InsideBox();
  }
  bool AskQuestion(const Text& text) override {
    log.push_back("question:" + Chinese(text));
    InsideBox();
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string AskName(const Text& title, const Text& prompt) override {
    log.push_back("name:" + Chinese(title) + "|" + Chinese(prompt));
    InsideBox();
    if (names.empty()) return {};
    std::string name = names.front();
    names.pop_front();
    return name;
  }
  void ShowError(const std::string& text) override { log.push_back("error:" + text); }

  void SetGauge(int value, GaugeColour colour) override {
    if (value < 0 || value > 100) gaugeAlwaysInRange = false;
    gauge = value;
    gaugeColour = colour;
  }
  void SetGaugeVisible(bool visible) override { Switch(gaugeVisible, visible, "gauge-visible"); }
  void SetLevelText(const Text& text) override {
    levelText = Chinese(text);
    log.push_back("level:" + levelText);
  }
  void SetScoreText(const std::string& text) override {
    scoreText = text;
    log.push_back("score:" + text);
  }
  void SetScoreVisible(bool visible) override { Switch(scoreVisible, visible, "score-visible"); }
  void SetTimerRunning(bool running) override { Switch(timerRunning, running, "timer"); }
  void SetBoardEnabled(bool enabled) override { Switch(boardEnabled, enabled, "board"); }
  void SetPaused(bool isPaused) override { Switch(paused, isPaused, "paused"); }
  void RepaintBoard() override {
    log.push_back("repaint");
    if (onRepaint) onRepaint();
  }
  void Wait(int milliseconds) override { log.push_back("wait:" + std::to_string(milliseconds)); }
  void ShowLeaderboard() override {
    log.push_back("leaderboard");
    if (onLeaderboard) onLeaderboard();
  }
  void ShowAbout() override { log.push_back("about"); }
  void CloseWindow() override { log.push_back("close"); }
  void Announce(const Text& text) override { log.push_back("announce:" + Chinese(text)); }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
  }
  // Position of the first entry equal to the given one, or -1.
  int IndexOf(const std::string& entry) const {
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i] == entry) return static_cast<int>(i);
    }
    return -1;
  }
  // Boxes of any kind opened so far.
  int Boxes() const {
    int n = 0;
    for (const auto& e : log) {
      n += e.rfind("message:", 0) == 0 || e.rfind("question:", 0) == 0 || e.rfind("name:", 0) == 0
               ? 1
               : 0;
    }
    return n;
  }

 private:
  // A switch the flow turned, kept and logged as "what:on" or "what:off".
  void Switch(bool& state, bool on, const char* what) {
    state = on;
    log.push_back(std::string(what) + (on ? ":on" : ":off"));
  }
  void InsideBox() {
    if (!insideBox) return;
    ++boxDepth;
    insideBox();
    --boxDepth;
  }
};

}  // namespace quenlow::testing
