#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# How often the game opens each catalogue file while it starts, in a few environments: the
# game's catalogues in its installation's folder (each candidate language once, found or not),
# Qt's own, and nothing else of the kind. The program runs on a virtual X server for three
# seconds under strace; a row per file it opened (or tried to), with the count.
#   bench/catalogue-reads.sh [build-dir]     (default build/release; run by hand, not by CI)
# Needs strace and Xvfb.
set -euo pipefail

build=${1:-build/release}
game=$build/ui/qt/quenlow
for tool in strace Xvfb; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
work=$(mktemp -d)
n=$((200 + RANDOM % 200))
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

printf '| environment | file | opened |\n|---|---|---|\n'
for setting in "LANG=C" "LANG=zh_CN.UTF-8" "LANG=de_DE.UTF-8" "LANG=fr_CA.UTF-8 LANGUAGE=pt_PT:sv:fr" \
               "LANG=zh_HK.UTF-8"; do
  read -ra assignments <<<"$setting"
  env -i DISPLAY=":$n" HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "${assignments[@]}" \
    timeout 3 strace -f -qq -e trace=open,openat,stat,newfstatat,statx,access -o "$work/trace" \
    "$game" >/dev/null 2>&1 || true
  grep -o '"[^"]*\(quenlow_[^"/]*\.qm\|qtbase_[^"/]*\.qm\|/ALIASES\)[^"]*"' "$work/trace" |
    sed 's|.*/||; s|"||g' | sort | uniq -c |
    while read -r count file; do printf '| `%s` | `%s` | %s |\n' "$setting" "$file" "$count"; done
done
