#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of the release version: build/release/quenlow_<version>_<arch>.deb.
# The same commit gives the same package, byte for byte, wherever and whenever it is built.
set -euo pipefail
# CPack gives the archive's members the modes of the files it writes: the same umask for every
# builder keeps them the same.
umask 022
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
"$top/scripts/ensure-packages.sh" play test
cmake --preset release >/dev/null
cmake --build --preset release --target quenlow quenlow_dist_files
cd build/release
cpack --config CPackConfig.cmake >/dev/null
ls "$PWD"/quenlow_*.deb
