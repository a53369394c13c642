// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the catalogue's texts reach the widgets: the catalogue of the player's language,
// loaded once and handed to Qt, and the lookups every window makes through it. With no
// catalogue (Chinese, the game's own language) every text shows its Chinese wording.

#include <QString>
#include <string>

#include "ui/Texts.h"
#include "ui/qt/Language.h"

namespace quenlow {

// Loads the catalogue of `language` (none for Chinese) for every later lookup, and hands it to
// the application when there is one. False when the catalogue cannot be read.
bool UseLanguage(Language language);
// The compiled catalogue of a language, inside the program ("" for Chinese).
QString CatalogueFile(Language language);

// The text as the player reads it.
QString Shown(const Text& text);
std::string Translated(const Phrase& phrase);

}  // namespace quenlow
