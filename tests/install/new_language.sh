#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A translator's catalogue dropped into an installed game's catalogue folder is read by the
# very next start, with no rebuild: here a made-up language "xq" that has one phrase. The
# phrases it lacks come in the fallback language, English, never in Chinese.
#
#   new_language.sh <build folder> <lrelease>
set -uo pipefail
build=$1
lrelease=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x $lrelease ]] || { echo "SKIPPED: no lrelease to compile the catalogue" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -3 "$work/install.log")"
program=$root/usr/games/quenlow
folder=$root/usr/share/quenlow/translations

# The first line each stream of the installed program prints for `quenlow <arguments>`.
answer() {
  env -i LANG=de_DE.UTF-8 LANGUAGE=xq "$program" "$@" 2>&1 | head -1
}

cat >"$work/quenlow_xq.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xq" sourcelanguage="zh_CN">
<context>
    <name>Command line</name>
    <message>
        <source>未知的选项 %1</source>
        <translation>xq: no such option %1</translation>
    </message>
</context>
</TS>
TS
"$lrelease" -silent "$work/quenlow_xq.ts" -qm "$work/quenlow_xq.qm" || fail "lrelease failed"

# Without the file, LANGUAGE=xq names no catalogue and the locale (German) decides.
before=$(answer --frobnicate)
[[ $before != *"xq:"* ]] || fail "the made-up language answered before its catalogue was there"
cp "$work/quenlow_xq.qm" "$folder/"
[[ $(answer --frobnicate) == "quenlow: xq: no such option --frobnicate" ]] ||
  fail "the dropped catalogue is not read: \"$(answer --frobnicate)\" (before: \"$before\")"
[[ $(answer --help) == "Usage: quenlow [--help] [--version]" ]] ||
  fail "a phrase the catalogue lacks is not in English: \"$(answer --help)\""
echo "passed"
