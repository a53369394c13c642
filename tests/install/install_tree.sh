#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a temporary DESTDIR: exactly the expected files, a desktop entry and
# AppStream data that the desktop's own validators take without a warning, a readable manual
# page, and the icons at the sizes their folders promise.
#
#   install_tree.sh <build folder> <the translations' ALIASES file> <language>...
set -uo pipefail
build=$1
fallback=$(awk '$1 == "*" { print $2 }' "$2")
shift 2
languages=("$@")
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli identify man; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -3 "$work/install.log")"

id=org.example.quenlow
expected=(
  usr/games/quenlow
  usr/share/applications/$id.desktop
  usr/share/doc/quenlow/changelog.gz
  usr/share/doc/quenlow/copyright
  usr/share/man/man6/quenlow.6.gz
  usr/share/metainfo/$id.metainfo.xml
  usr/share/quenlow/installed
)
for language in "${languages[@]}"; do
  expected+=("usr/share/quenlow/translations/quenlow_$language.qm")
done
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) \
  >"$work/list.diff" || fail "the installed files differ from the expected list:
$(cat "$work/list.diff")"
[[ -x $root/usr/games/quenlow ]] || fail "the program is not executable"

# The validators say nothing about an entry they fully accept.
report=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate refused the entry: $report"
[[ -z $report ]] || fail "desktop-file-validate complains: $report"
entry=$root/usr/share/applications/$id.desktop
for line in "Name=Quenlow" "Exec=quenlow" "Icon=$id" "Categories=Game;LogicGame;" "Terminal=false"; do
  grep -qxF "$line" "$entry" || fail "the entry lacks $line"
done
# The menu entry speaks every language the game does.
# Each language but the fallback, whose wording is the untranslated one, has every pattern
# ("LANG" stands for the language) in the file.
expect_every_language() {  # <file> <pattern>...
  local file=$1 language pattern
  shift
  for language in zh_CN "${languages[@]}"; do
    [[ $language == "$fallback" ]] && continue
    for pattern in "$@"; do
      grep -q "${pattern//LANG/$language}" "$file" || fail "$file has no ${pattern//LANG/$language}"
    done
  done
}
expect_every_language "$entry" '^GenericName\[LANG\]=' '^Comment\[LANG\]=' '^Keywords\[LANG\]='

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
  fail "appstreamcli refused the metadata: $report"
if grep -E '^[EW]:' <<<"$report"; then fail "appstreamcli warns about the metadata"; fi
# What a software centre shows beside the validator's view: the licence, the developer, the
# controls the game takes, and notes for the version the program reports.
version=$("$root/usr/games/quenlow" --version | head -1)
for line in "<project_license>GPL-3.0-or-later</project_license>" "<developer_name>" \
            "<control>pointing</control>" "<control>keyboard</control>" "<control>touch</control>" \
            "<release version=\"${version#quenlow }\" "; do
  grep -qF "$line" "$metainfo" || fail "the AppStream data lack $line"
done
grep -A1 "<release version=\"${version#quenlow }\"" "$metainfo" | grep -q '<description>' ||
  fail "the AppStream data have no notes for $version"
# A software centre shows the name, the summary, the description and the first screenshot's
# caption in each language the game speaks, and lists those languages.
expect_every_language "$metainfo" '<summary xml:lang="LANG">' '<p xml:lang="LANG">' \
  '<caption xml:lang="LANG">'
diff <(printf '%s\n' zh_CN "${languages[@]}" | sort) \
  <(sed -n 's|^ *<lang>\(.*\)</lang>$|\1|p' "$metainfo" | sort) >"$work/languages.diff" ||
  fail "the AppStream data list other languages than the game speaks: $(cat "$work/languages.diff")"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/quenlow.6.gz" 2>&1 >"$work/man.txt")
[[ -z $warnings ]] || fail "the manual page has mistakes: $warnings"
for heading in NAME SYNOPSIS KEYS OPTIONS FILES; do
  grep -qx "$heading" "$work/man.txt" || fail "the manual page has no $heading section"
done
grep -q 'local/share/quenlow/score.ini' "$work/man.txt" || fail "the manual page does not say where the records live"

for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  got=$(identify -format '%m %wx%h' "$icon" 2>&1)
  [[ $got == "PNG ${size}x$size" ]] || fail "the ${size}px icon is $got"
done
echo "passed"
