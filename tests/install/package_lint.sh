#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package built from the release build: its control fields, the same files as
# `cmake --install`, and no error and no warning from lintian.
#
#   package_lint.sh <build folder>
set -uo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian hardening-check; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$work/cpack.log")"
debs=("$work"/quenlow_2.3.1_*.deb)
[[ -f ${debs[0]} ]] || fail "no quenlow_2.3.1_<arch>.deb was made: $(ls "$work")"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == quenlow ]] || fail "the package is called $(field Package)"
[[ $(field Version) == 2.3.1 ]] || fail "the version is $(field Version)"
[[ $(field Section) == games ]] || fail "the section is $(field Section)"
[[ $(field Recommends) == *qt6-wayland* ]] || fail "the Wayland plugin is not recommended"
[[ $(field Recommends) == *qt6-translations-l10n* ]] || fail "Qt's catalogues are not recommended"
depends=$(field Depends)
# The fonts the labels and the Chinese names are drawn with, and the Qt libraries found in
# the program itself.
for needed in fonts-liberation fonts-wqy-microhei fonts-dejavu-core libqt6widgets6 libc6; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null 2>&1 || fail "cmake --install failed"
diff <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort) \
     <(cd "$work/root" && find . -type f -printf '%P\n' | sort) >"$work/list.diff" ||
  fail "the package and cmake --install hold different files:
$(cat "$work/list.diff")"

# Pedantic, with the informational tags: none may be an error, a warning or about hardening.
lintian --pedantic -I --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
status=$?
if grep -E '^[EW]: |hardening' "$work/lintian.log"; then fail "lintian reports the lines above"; fi
((status == 0)) || fail "lintian failed with status $status: $(tail -3 "$work/lintian.log")"

# The program as the package holds it, against what Debian's own build flags give. Debian 12
# gives no control-flow protection, so that line is left aside (stack clash protection is
# "unknown", which does not fail).
dpkg-deb -x "$deb" "$work/unpacked"
program=$work/unpacked/usr/games/quenlow
hardening-check --nocfprotection "$program" >"$work/hardening.log" 2>&1 ||
  fail "hardening-check finds the program unprotected:
$(cat "$work/hardening.log")"
for line in "Position Independent Executable: yes" "Stack protected: yes" \
            "Fortify Source functions: yes" "Read-only relocations: yes" "Immediate binding: yes"; do
  grep -qF "$line" "$work/hardening.log" || fail "hardening-check does not say \"$line\":
$(cat "$work/hardening.log")"
done
# No path of the checkout the program was built in.
checkout=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
if [[ -n $checkout ]] && grep -aqF "$checkout" "$program"; then
  fail "the program holds the path of the checkout it was built in"
fi
echo "passed"
