// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the engine tests share: building boards, the random sources, printing cells.

#include "game/Game.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/Printing.h"
#include "tests/support/SeededRandom.h"
