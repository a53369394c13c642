// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the catalogues' texts reach the widgets. The catalogues are looked for in the
// installation's own folder (share/quenlow/translations, found from the program's place, so a
// catalogue dropped there is read without rebuilding), then among those built into the program.
// Each file is read at most once. The catalogue of the player's language is used with the
// fallback language's behind it, so a phrase a catalogue lacks shows in the fallback language
// rather than in Chinese; Qt's own catalogue of the same language speaks for the toolkit's
// texts (a line edit's context menu). In the game's own language every text shows its Chinese
// wording.

#include <QString>
#include <string>
#include <vector>

#include "ui/LanguageChoice.h"
#include "ui/Texts.h"

namespace quenlow {

// Choose the language from the environment, use it, and say which it is.
LanguageCode UseGameLanguage();
LanguageCode UseCommandLineLanguage();

// Uses a language ("" for the game's own) for every later lookup; false when it has no
// catalogue, and the game's own language is used instead.
bool UseLanguage(const LanguageCode& language);

// The text as the player reads it.
QString Shown(const Text& text);
std::string Translated(const Phrase& phrase);

}  // namespace quenlow
