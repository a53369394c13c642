// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the game speaks, read from the environment the way the desktop's own
// programs read it (GNU gettext's rule), not the way Qt does: the locale of messages is
// LC_ALL, else LC_MESSAGES, else LANG (an empty variable counts as unset). When that is "C" or
// "POSIX", or nothing is set, the game speaks its own language, Chinese, and LANGUAGE is not
// read. Otherwise the list is LANGUAGE (colon-separated) followed by that locale, and its first
// entry that is Chinese or English decides; an entry of the C locale ("C.UTF-8") stands for
// the game's own language, as it stops gettext's search; a list with none of these gives
// English.

namespace quenlow {

enum class Language { Chinese, English };

Language GameLanguage();

// The command line answers in Chinese only under a Chinese locale: a terminal under the C
// locale may not show Chinese, so there it answers in English.
Language CommandLineLanguage();

}  // namespace quenlow
