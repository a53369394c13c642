// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The temporary files of saves, and those that killed saves leave behind.
//
// A save writes the new content to a temporary file beside the one it replaces, named
// "." + the file's name + "." + the process's id + "-" + a serial + ".tmp". A save killed
// halfway leaves that file behind. Each save holds a lock on its own temporary file from the
// moment it exists until it is renamed or removed, so the next save can tell the leftovers of
// dead saves (no lock) from the file of a save still under way in another copy of the game
// (locked), and removes the former.

#include <string>

namespace quenlow {

// This process's temporary name number `serial` for the file called `baseName`.
std::string TemporaryName(const std::string& baseName, unsigned serial);

// Removes the leftovers of killed saves of the file called `baseName` from the open `folder`.
// A file whose lock can be taken belongs to no running save; one that is locked is left to
// its save. The caller holds the folder's lock, so that no save's file is seen between its
// creation and its lock.
void RemoveLeftovers(int folder, const std::string& baseName);

}  // namespace quenlow
