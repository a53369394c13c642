#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a window manager on a virtual X server, once in each language given:
# an easy game dealt, the help box, the leaderboard and the about window, each shot with its
# frame and laid on one sheet a language, <folder>/<code>.png, for a person to look over (cut
# text, boxes for glyphs, overlaps). Fails when a window does not come up or the game does not
# end well; the pixels are compared elsewhere.
#
#   languages_under_wm.sh <program> <folder for the sheets> <code>...
#
# The codes are gettext's (zh_CN is the game's own language).
set -uo pipefail

program=$1
sheets=$2
shift 2
(($# > 0)) || { echo "usage: $0 <program> <folder> <code>..." >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
need_programs "$program"
prepare_session xprop xwininfo openbox import convert
mkdir -p "$sheets" || fail "no folder $sheets for the sheets"
start_x
suppress_toolkit_leaks
start_openbox

# The menu bar's items by their places (1 the game menu, 2 the tools menu, then help, about and
# exit), since their names and access keys differ from one language to the next: Alt alone
# enters the bar at the first item. Keys after $1 go to what the item opened.
bar() {
  local place=$1 steps=() i
  shift
  for ((i = 1; i < place; i++)); do steps+=(Right); done
  press alt
  sleep 0.2
  xdotool key "${steps[@]}" Return "$@"
}

# Opens a box through bar (the arguments after the first two), shoots it with its frame into
# $work/<file>.png and closes it. A key sent while a menu is still opening can be lost, so the
# bar is tried again.
shoot_box() {  # file, what the box is, place on the bar, keys
  local file=$1 name=$2 box='' _
  shift 2
  for _ in 1 2 3; do
    bar "$@"
    box=$(new_client "$main") && break
    xdotool key Escape Escape
  done
  [[ -n $box ]] || fail "$code: no $name came up"
  sleep 0.3
  shoot_window "$box" "$work/$file.png"
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key Return  # each box's default button closes it
  for _ in $(seq 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "$code: the $name did not close on Return"
}

shoot_window() {  # window, file: the window with its frame, cut from the screen
  local x y w h
  read -r x y w h <<<"$(outer "$1")"
  import -display "$DISPLAY" -window root -crop "${w}x$h+$x+$y" +repage "$2" ||
    fail "$code: no picture of window $1"
}

# The game on the left, the boxes below one another on the right, the code above it all. (A
# splice goes in where the gravity points: north for rows on top, west for columns on the left.)
lay_sheet() {
  convert -background '#d8d8d8' -bordercolor '#d8d8d8' "$work/main.png" \
    \( "$work/help.png" "$work/leaderboard.png" "$work/about.png" -gravity north -splice 0x12 \
    -gravity west -append -splice 12x0 \) \
    -gravity north +append -border 12 -splice 0x24 \
    -gravity northwest -font DejaVu-Sans -pointsize 20 -annotate +12+6 "$code" \
    "$sheets/$code.png" || fail "$code: no sheet"
}

for code; do
  game=$work/$code
  copy_game "$program" "$game"
  LANGUAGE=$code start_game "$game"
  wait_main
  press F2
  sleep 0.5
  shoot_window "$main" "$work/main.png"
  shoot_box help "help box" 3
  shoot_box leaderboard leaderboard 1 Up Return  # the game menu's last item
  shoot_box about "about window" 4
  bar 5
  wait_game_end 100 || fail "$code: the game did not end from the exit item"
  ((game_status == 0)) ||
    fail "$code: the game ended with status $game_status: $(tail -5 "$game_output")"
  lay_sheet
done

for code; do echo "$sheets/$code.png"; done
