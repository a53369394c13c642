#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release version of the game alone (no tests, no benchmarks) and starts it.
# Installs only what building and playing need (scripts/play-packages.txt).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
"$top/scripts/ensure-packages.sh" play
cmake --preset play >/dev/null
cmake --build --preset play --target quenlow
exec "$top/build/play/ui/qt/quenlow" "$@"
