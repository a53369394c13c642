// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tests read of a play flow that the window never asks for: the pick as it stands
// (its count included), the time bar's value and colour as the flow keeps them, its switches,
// and the pair check the shuffle question rests on.

#include "ui/PlayFlow.h"

namespace quenlow::testing {

class FlowProbe {
 public:
  explicit FlowProbe(const PlayFlow& flow) : flow_(flow) {}

  const Pick& CurrentPick() const { return flow_.pick_; }
  int GaugeValue() const { return flow_.gauge_; }
  quenlow::GaugeColour GaugeColour() const { return flow_.gaugeColour_; }
  bool BoardEnabled() const { return flow_.boardEnabled_; }
  bool TimerRunning() const { return flow_.timerRunning_; }
  // Whether a removal sequence is under way.
  bool Busy() const { return flow_.busy_ > 0; }
  bool PairLeft() const { return flow_.PairLeft(); }

 private:
  const PlayFlow& flow_;
};

}  // namespace quenlow::testing
