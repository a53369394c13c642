#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The leaderboard by keys on the real program, on a virtual X server: after a record and the
# name box's Enter, one more Enter closes the leaderboard and leaves score.ini byte for byte as
# the record left it; opened from the menu, Enter and Escape each close it without a change;
# only a deliberate Tab to Reset and Space wipe the records.
#
#   records_under_x.sh <program> <storm_driver>
set -uo pipefail

program=$1
driver=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
need_programs "$program" "$driver"
prepare_session sha256sum
start_x
suppress_toolkit_leaks

game=$work/game
copy_game "$program" "$game"
# A record of someone else's that a wipe would take away.
printf '[hard]\r\nname=Old\r\nscore=700\r\n' >"$game/score.ini"
ini=$game/score.ini

# Sends the keys to the leaderboard $1, and waits until it is gone.
press_on_board() {
  local board=$1 _
  shift
  xdotool windowfocus --sync "$board" 2>/dev/null
  xdotool key "$@"
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^排行榜$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
unchanged() {
  sha256sum -c --quiet "$work/before.sum" >/dev/null 2>&1 ||
    fail "$1 changed score.ini: $(tr '\r' ' ' <"$ini")"
}

# 30 ms a tick: the time is up within seconds.
QUENLOW_TICK_MS=30 play_for_record "$game" "$driver" Ann
board=$(wait_window 排行榜) || fail "the leaderboard did not show the new record"
sleep 0.3
grep -q $'name=Ann\r' "$ini" || fail "the record was not saved: $(tr '\r' ' ' <"$ini")"
sha256sum "$ini" >"$work/before.sum"
press_on_board "$board" Return || fail "Enter did not close the leaderboard after the record"
sleep 0.3
unchanged "Enter on the leaderboard after the name box"

for key in Return Escape; do
  board=$(open_leaderboard) || fail "the leaderboard did not open from the menu"
  sleep 0.3
  press_on_board "$board" "$key" || fail "$key did not close the leaderboard"
  sleep 0.3
  unchanged "$key on the leaderboard opened from the menu"
done

# Reset still answers the keys once the player has moved to it.
board=$(open_leaderboard) || fail "the leaderboard did not open from the menu"
sleep 0.3
xdotool windowfocus --sync "$board" 2>/dev/null
xdotool key Tab space
sleep 0.5
grep -q $'score=700\r' "$ini" && fail "Tab and Space did not reset the records"
press_on_board "$board" Escape || fail "Escape did not close the leaderboard after the reset"
quit_game 100
echo "passed"
