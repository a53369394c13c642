// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's command line, read before the toolkit starts, so that the help, the version and a
// mistake are answered without a display. The toolkit's own options (-platform, -display,
// -session, ...) pass through to it. Its texts come from the catalogue, in the language
// `translate` looks up.

#include <string>

#include "ui/Texts.h"

namespace quenlow {

struct CommandLineAnswer {
  // True when the program is to end at once with `Status` after printing `Out` on standard
  // output and `Err` on standard error; false when the game starts.
  bool Done = false;
  int Status = 0;
  std::string Out;
  std::string Err;
};

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, const Translate& translate);

// "quenlow 2.3.1"
std::string VersionLine();
// What --version prints: the version line, the copyright and the licence, as GNU programs
// print them.
std::string VersionText();
// The line the program ends with when no display could be opened.
std::string NoDisplayLine(const Translate& translate);

}  // namespace quenlow
