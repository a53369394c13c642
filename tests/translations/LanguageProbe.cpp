// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the language the game would speak in this process's environment, then the language of
// its command line, each as its catalogue's code ("zh_CN" for the game's own), e.g. "fr en".
// It finds the catalogues as the game does: those built in (a probe has no installation).

#include <cstdio>

#include "ui/qt/Translation.h"

namespace {
std::string Code(const quenlow::LanguageCode& language) {
  return language.empty() ? std::string("zh_CN") : language;
}
}  // namespace

int main() {
  const std::string commandLine = Code(quenlow::UseCommandLineLanguage());
  const std::string game = Code(quenlow::UseGameLanguage());
  std::printf("%s %s\n", game.c_str(), commandLine.c_str());
  return 0;
}
