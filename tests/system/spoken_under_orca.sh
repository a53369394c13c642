#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program by keys alone with Debian's own screen reader listening, as a blind
# player would, and compares what Orca spoke after each key with what the player must hear,
# in the player's language.
#
#   spoken_under_orca.sh <program> <en|zh>
set -uo pipefail

# Everything runs on a bus of its own, never on the desktop's.
if [[ -z ${QUENLOW_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null ||
    { echo "SKIPPED: dbus-run-session is not installed" >&2; exit 77; }
  exec env -u AT_SPI_BUS_ADDRESS QUENLOW_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi

program=$1
language=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
source "$here/orca_session.sh"
need_programs "$program"
prepare_session openbox
make_locales en_US.UTF-8 zh_CN.UTF-8
case $language in
  en) export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 ;;
  zh) export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 ;;
  *) fail "no language \"$language\"" ;;
esac
start_x
suppress_toolkit_leaks
start_helper openbox >"$work/openbox.log" 2>&1
start_speech
start_orca

transcript=$work/transcript
# Sends the keys, waits until Orca is quiet, and leaves what it spoke since, one utterance a
# line, in `heard`.
listen() {
  local mark
  mark=$(spoken_mark)
  press "$@"
  settle_speech
  heard=$(spoken_since "$mark")
  printf '%s:\n%s\n' "$*" "$heard" >>"$transcript"
}
# What Orca spoke after the last keys holds every pattern given, in order.
expect() {
  local all pattern
  all=$(tr '\n' ' ' <<<"$heard")
  for pattern; do
    [[ $all =~ $pattern ]] || fail "Orca said \"$all\", without /$pattern/ (all of it: $(tr '\n' '|' <"$transcript"))"
    all=${all#*"${BASH_REMATCH[0]}"}
  done
}

copy_game "$program" "$work/game"
start_game "$work/game" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUENLOW_TICK_MS=${tick_ms:-400}
wait_main
wait_spoken 'Quenlow' 20 || fail "Orca did not read the game's window"
settle_speech

# Moving: the letter of the cell, and from one row to the next that cell alone.
listen F2
listen Right
expect "^[a-z]\. $"
listen Down
expect "^[a-z]\. $"
listen KP_Enter
expect "[a-z]\." "(column 1 of 12 row 2 of 7|第 ?1 ?列.*第 ?2 ?行|1.*12.*2.*7)"

quit_game
echo "What Orca spoke, key by key:"
cat "$transcript"
