// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the language the game would speak in this process's environment, then the language of
// its command line: "zh" or "en" each, e.g. "en zh".

#include <cstdio>

#include "ui/qt/Language.h"

namespace {
const char* Code(quenlow::Language language) {
  return language == quenlow::Language::Chinese ? "zh" : "en";
}
}  // namespace

int main() {
  std::printf("%s %s\n", Code(quenlow::GameLanguage()), Code(quenlow::CommandLineLanguage()));
  return 0;
}
