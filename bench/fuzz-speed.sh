#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Inputs a second of the in-memory score-file syntax fuzzer, this checkout's beside another
# commit's, measured in the same run: each binary takes turns running the same number of
# inputs from the same seed over a fresh copy of the committed corpus.
#
#   bench/fuzz-speed.sh [base commit] [runs]     (default: the commit before HEAD, 20000)
#
# Builds the base commit's fuzzer in a temporary folder with the fuzz preset (clang), unless
# OLD_FUZZER names one built already; this checkout's must be built already (cmake --build
# --preset fuzz). Run by hand, not by CI.
set -euo pipefail

base=${1:-HEAD~1}
runs=${2:-20000}
rounds=${ROUNDS:-3}
top=$(git rev-parse --show-toplevel)
new=$top/build/fuzz/tests/fuzz/score_syntax_fuzzer
[[ -x $new ]] || { echo "no fuzzer at $new (build the fuzz preset)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
old=${OLD_FUZZER:-}
if [[ -z $old ]]; then
  git -C "$top" archive "$base" | tar -x -C "$work" --one-top-level=base
  (cd "$work/base" && cmake --preset fuzz >/dev/null &&
    cmake --build --preset fuzz --target score_syntax_fuzzer >/dev/null)
  old=$work/base/build/fuzz/tests/fuzz/score_syntax_fuzzer
fi

# Inputs a second of one run.
rate() {
  local corpus=$work/corpus-$RANDOM
  mkdir "$corpus" && cp "$top"/tests/fuzz/corpus/* "$corpus"/
  local start end
  start=$(date +%s.%N)
  "$1" -runs="$runs" -seed=1 -max_len=8192 -dict="$top/tests/fuzz/score_file.dict" \
    "$corpus" >/dev/null 2>&1
  end=$(date +%s.%N)
  rm -rf "$corpus"
  echo "$runs / ($end - $start)" | bc -l
}

printf '%-6s %12s %12s %8s\n' round "old/s" "new/s" ratio
for round in $(seq "$rounds"); do
  o=$(rate "$old")
  n=$(rate "$new")
  printf '%-6s %12.0f %12.0f %8.2f\n' "$round" "$o" "$n" "$(echo "$n / $o" | bc -l)"
done
