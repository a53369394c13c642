#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the checkout says under which licence it may be copied: `reuse lint` (Debian's
# reuse) on the whole tree, with the build folders left out as git leaves them out.
#
#   licences.sh <checkout>
set -uo pipefail
top=$1
command -v reuse >/dev/null || { echo "SKIPPED: reuse is not installed" >&2; exit 77; }
git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "SKIPPED: $top is not a git checkout, so reuse cannot tell the build folders" >&2; exit 77; }
report=$(cd "$top" && reuse lint 2>&1) || {
  echo "FAIL: reuse lint finds files without a licence or a copyright:" >&2
  # The lists of files come first, then the summary; both say what to fix.
  echo "$report" | grep -v '^$' | head -80 >&2
  exit 1
}
echo "passed"
