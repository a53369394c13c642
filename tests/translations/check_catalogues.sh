#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The committed translations against their sources: each .ts file holds every text of the code
# (lupdate finds nothing new or gone), every text is finished, and the committed .qm is exactly
# what lrelease makes of the .ts file.
#
#   check_catalogues.sh <lupdate> <lrelease> <top of the checkout> <language>...
set -uo pipefail
lupdate=$1
lrelease=$2
top=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for language in "$@"; do
  ts=$top/translations/quenlow_$language.ts
  qm=$top/translations/quenlow_$language.qm
  cp "$ts" "$work/refreshed.ts"
  "$top/translations/update_catalogues.sh" "$lupdate" "$top" "$work/refreshed.ts" \
    >"$work/lupdate.log" 2>&1 || fail "lupdate failed on $ts: $(cat "$work/lupdate.log")"
  cmp -s "$ts" "$work/refreshed.ts" ||
    fail "$ts is not up to date with the code (build the target quenlow_lupdate):" \
      "$(diff "$ts" "$work/refreshed.ts" | head -20)"
  report=$("$lrelease" "$ts" -qm "$work/made.qm" 2>&1) || fail "lrelease failed on $ts: $report"
  grep -q ' 0 unfinished' <<<"$report" || fail "$ts has unfinished texts: $report"
  grep -qi 'warning\|error' <<<"$report" && fail "lrelease complains about $ts: $report"
  cmp -s "$qm" "$work/made.qm" ||
    fail "$qm is not what lrelease makes of $ts (run: lrelease $ts)"
done

((failures == 0)) || exit 1
echo "the catalogues match their sources: $*"
