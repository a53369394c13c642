#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package of one commit, built twice from two fresh clones in folders of different names,
# at two different times, under the umasks 022 and 002, without the compiler cache: the two
# .deb files must be the same, byte for byte. Where they are not, says where (with diffoscope
# when it is installed, else file by file).
#
#   reproducible_package.sh <checkout>
#
# It builds the committed state of the checkout (HEAD), not changes that are not committed.
set -uo pipefail
top=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in git cmake cpack ninja dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed" >&2; exit 77; }
done
commit=$(git -C "$top" rev-parse HEAD 2>/dev/null) ||
  { echo "SKIPPED: $top is not a git checkout" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build <umask> <folder>: clones, builds the package as scripts/package.sh does, and copies
# the .deb to <folder>.deb.
build() {
  local mask=$1 dir=$2
  (
    umask "$mask"
    git clone -q --no-hardlinks "$top" "$dir" && git -C "$dir" checkout -q --detach "$commit" ||
      exit 1
    env -u SOURCE_DATE_EPOCH -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
      CCACHE_DISABLE=1 "$dir/scripts/package.sh"
  ) >"$dir.log" 2>&1 || fail "the build in $dir failed: $(tail -5 "$dir.log")"
  local debs=("$dir"/build/release/quenlow_*.deb)
  [[ -f ${debs[0]} ]] || fail "the build in $dir made no package"
  cp "${debs[0]}" "$dir.deb"
}

build 022 "$work/first"
sleep 2
build 002 "$work/a-second-clone.elsewhere"
first=$work/first.deb second=$work/a-second-clone.elsewhere.deb

if cmp -s "$first" "$second"; then
  echo "passed: $(basename "$(ls "$work"/first/build/release/quenlow_*.deb)") is the same twice"
  exit 0
fi
echo "FAIL: two builds of $commit give different packages" >&2
if command -v diffoscope >/dev/null; then
  diffoscope --text - "$first" "$second" 2>&1 | head -200 >&2
else
  # The members of the archive, then the files inside it.
  for deb in "$first" "$second"; do
    mkdir -p "$deb.d" && dpkg-deb -R "$deb" "$deb.d"
    (cd "$deb.d" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$deb.sums"
    dpkg-deb -c "$deb" >"$deb.list"
  done
  diff "$first.list" "$second.list" >&2
  diff "$first.sums" "$second.sums" >&2
fi
exit 1
