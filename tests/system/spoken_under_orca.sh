#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program by keys alone with Debian's own screen reader listening, as a blind
# player would, and compares what Orca spoke after each key with what the player must hear,
# in the player's language.
#
#   spoken_under_orca.sh <program> <en|zh>
#
# QUENLOW_ORCA_KEEP=<folder> keeps the run's files there (Orca's and speech-dispatcher's logs,
# the game's output, the transcript).
set -uo pipefail

program=$1
language=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
# Everything runs on a D-Bus session of its own, never on the desktop's.
on_own_bus "$@"
source "$here/orca_session.sh"
need_programs "$program"
prepare_session openbox
keep_files() {
  [[ -n ${QUENLOW_ORCA_KEEP:-} ]] || return 0
  mkdir -p "$QUENLOW_ORCA_KEEP" && cp -r "$work"/. "$QUENLOW_ORCA_KEEP"/
}
at_exit keep_files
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
# Sends the keys to the main window (or, for listen_box, to the window that has the focus) and
# marks where Orca's log stood; expect then reads what Orca spoke since.
listen() { listen_after "$*" press "$@"; }
listen_box() { listen_after "$*" xdotool key --clearmodifiers "$@"; }
listen_after() {
  keys=$1
  shift
  heard_mark=$(spoken_mark)
  "$@"
}
# Waits until what Orca spoke since the keys holds every pattern given, in order (Orca is slow
# on a busy machine), then until it is quiet, and checks again, so that a pattern anchored at
# the end is not followed by more. Leaves the utterances, one a line, in `heard`.
expect() {
  local deadline=$((SECONDS + 20)) missing
  while :; do
    heard=$(spoken_since "$heard_mark")
    missing=$(first_missing "$heard" "$@")
    [[ -z $missing ]] || ((SECONDS >= deadline)) && break
    sleep 0.2
  done
  if [[ -z $missing ]]; then
    settle_speech
    heard=$(spoken_since "$heard_mark")
    missing=$(first_missing "$heard" "$@")
  fi
  printf '%s:\n%s\n' "$keys" "$heard" >>"$transcript"
  [[ -z $missing ]] ||
    fail "after $keys Orca said \"$(tr '\n' ' ' <<<"$heard")\", without /$missing/ (all of it: $(tr '\n' '|' <"$transcript"))"
}
# The first of the patterns that the utterances $1 lack, in order; nothing when they hold all.
first_missing() {
  local all pattern
  all=$(tr '\n' ' ' <<<"$1")
  shift
  for pattern; do
    [[ $all =~ $pattern ]] || { echo "$pattern"; return; }
    all=${all#*"${BASH_REMATCH[0]}"}
  done
}

# What the player must hear, in each language: patterns over what Orca spoke after a key.
if [[ $language == en ]]; then
  new_game="Easy, Stage 1: [^.]+\. Arrows move, Space picks\."
  picked="Picked\." dropped="Pick dropped\." shuffled="Shuffled\." paused="Paused\."
  resumed="Resumed\." removed="Removed a pair of [a-z]\."
  pair="[a-z] and [a-z] gone, score [1-9][0-9]*\."
  hint="Hint: [a-z] at row ([0-9]+), column ([0-9]+); [a-z] at row ([0-9]+), column ([0-9]+)"
  where="column ([0-9]+) of 12 row ([0-9]+) of 7" cell="([a-z]|empty)\\."
  time_left="Time left %s %%" time_up="Time's up!" name_box="New Record"
  leaderboard="Leaderboard" about="About" about_title="About"
else
  new_game="简单，第1关：[^.]+。方向键移动，空格选取\."
  picked="已选中\." dropped="已放弃所选\." shuffled="已洗牌\." paused="暂停\."
  resumed="继续\." removed="已自动消除一对 [a-z]\."
  pair="[a-z] 和 [a-z] 已消除，得分 [1-9][0-9]*\."
  hint="提示：[a-z]，第([0-9]+)行第([0-9]+)列；[a-z]，第([0-9]+)行第([0-9]+)列"
  where="12 列中的第 ([0-9]+) 列 7 行中的第 ([0-9]+) 行" cell="([a-z]|空)\\."
  time_left="剩余时间 %s%%" time_up="时间到了！" name_box="破纪录"
  leaderboard="排行榜" about="关于" about_title="关于"
fi
letter="^[a-z]\. $"

# The keyboard cursor, once shown: its column and row, from 1.
cursor_x=1 cursor_y=1
# Moves the cursor to the column and row given.
move_to() {
  local moves=()
  while ((cursor_x < $1)); do moves+=(Right); ((cursor_x++)); done
  while ((cursor_x > $1)); do moves+=(Left); ((cursor_x--)); done
  while ((cursor_y < $2)); do moves+=(Down); ((cursor_y++)); done
  while ((cursor_y > $2)); do moves+=(Up); ((cursor_y--)); done
  ((${#moves[@]} == 0)) || listen "${moves[@]}"
}
# Takes the pair that F7 names, by the keys alone.
take_hinted_pair() {
  listen F7
  expect "$hint"
  local all
  all=$(tr '\n' ' ' <<<"$heard")
  [[ $all =~ $hint ]] || fail "no hint to follow in \"$all\""
  local r1=${BASH_REMATCH[1]} c1=${BASH_REMATCH[2]} r2=${BASH_REMATCH[3]} c2=${BASH_REMATCH[4]}
  move_to "$c1" "$r1"
  listen space
  expect "$picked"
  move_to "$c2" "$r2"
  listen space
  expect "$pair"
}

copy_game "$program" "$work/game"
start_game "$work/game" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_main
wait_spoken 'Quenlow' 20 || fail "Orca did not read the game's window"
settle_speech

# A new game: the difficulty, the stage and, in the first game of the run, how to play.
listen F2
expect "^$new_game $"
# Moving: the letter of the cell, and from one row to the next that cell alone.
listen Right
expect "$letter"
listen Down
expect "$letter"
cursor_y=2
# Orca's "where am I": the letter, then the column and row.
listen KP_Enter
expect "$cell" "$where"
# A pick, a second press that finds no link, and Escape.
listen space
expect "$picked"
listen space
expect "$dropped"
listen space
expect "$picked"
listen Escape
expect "$dropped"
# The hint's two cells by letter, row and column, followed to take the pair.
take_hinted_pair
# F6, F8, F9 twice; after the pause the cell reads as before.
listen F6
expect "$removed"
listen F8
expect "^$shuffled $"
listen F9
expect "^$paused $"
listen F9
expect "^$resumed $"
listen KP_Enter
expect "$cell" "$where"
quit_game

# A second run whose time runs out fast: the time left at each mark, once, then time-up and
# a record by the name box.
rm -f "$work/game/score.ini"
start_game "$work/game" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUENLOW_TICK_MS=300
wait_main
settle_speech
mark=$(spoken_mark)
listen F2
listen Right
cursor_x=1 cursor_y=1
take_hinted_pair
for left in 75 50 25 10; do
  wait_spoken "$(printf "$time_left" "$left")" 40 "$mark" ||
    fail "the time left at $left % was not spoken: $(spoken_since "$mark" | tr '\n' '|')"
done
wait_spoken "$time_up" 40 "$mark" || fail "time-up was not spoken"
# Each mark once per fall: the one pair's unit of time may lift the bar back over one mark.
times=$(spoken_since "$mark" | grep -c -E "$(printf "$time_left" '[0-9]+')")
((times == 4 || times == 5)) ||
  fail "the time left was spoken $times times: $(spoken_since "$mark" | tr '\n' '|')"
settle_speech
# The name box, read when it opens; the leaderboard after it reads the record, and one more
# Enter closes it and changes nothing.
listen_box Return
expect "$name_box"
xdotool type --delay 30 Ann
listen_box Return
expect "$leaderboard" "Ann"
cp "$work/game/score.ini" "$work/after-record.ini" || fail "the record was not saved"
grep -q "^name=Ann" "$work/after-record.ini" || fail "the record was not saved as Ann"
listen_box Return
expect "Quenlow"
cmp -s "$work/game/score.ini" "$work/after-record.ini" ||
  fail "an Enter on the leaderboard changed score.ini"
# The about window reads its text, and Escape closes it.
listen alt+a
expect "$about"
listen_box Escape
expect "Quenlow"
about_window=$(xdotool search --onlyvisible --name "^$about_title\$" 2>/dev/null | head -1)
[[ -z $about_window ]] || fail "Escape did not close the about window"
quit_game
echo "What Orca spoke, key by key:"
cat "$transcript"
