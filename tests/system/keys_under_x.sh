#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on a virtual X server with the keyboard alone, at 100 % and as a
# screen at 200 % shows it (QT_SCALE_FACTOR): after F2 the board has the keys without a click;
# Space, Return and Escape before any arrow change no pixel and show no cursor; the first arrow
# shows the cursor, an aqua frame two game pixels wide inside the top-left cell; arrows walk it
# and it stops at the edges; Space picks, Return takes the pair away, Escape drops a pick; F9
# covers the board and the arrows then do nothing; Alt+X ends the game with status 0.
#
#   keys_under_x.sh <program> [folder]
#
# With a second argument the screenshots at 100 % and 200 % (before any key, with the cursor,
# with a pick under it) are kept in that folder.
set -uo pipefail

program=$1
keep=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
need_programs "$program"
prepare_session import convert
xvfb_screen=2560x1600x24
start_x
suppress_toolkit_leaks
copy_game "$program" "$work"

# Device pixels of a game coordinate at the factor.
at() { echo $(($1 * factor)); }

# The board as it is on the screen now, as board.png (and as <name>-<factor>x.png when kept).
shoot_board() {
  sleep 0.4
  shoot_screen "$work/screen.png"
  convert "$work/screen.png" -crop "${board_w}x${board_h}+$board_x+$board_y" +repage \
    "$work/board.png"
  if [[ -n $keep && -n ${1:-} ]]; then
    mkdir -p "$keep" && cp "$work/board.png" "$keep/$1-${factor}x.png"
  fi
}
# The board without the labels and the time bar, whose tick may come between two pictures.
below_labels() {
  convert "$work/board.png" -crop "${board_w}x$(at 500)+0+$(at 50)" +repage "$1"
}
# The colours of pixels of the board given in game coordinates, as RRGGBB, one a line.
pixels() {
  local format=
  while (($#)); do format+="%[hex:p{$(at "$1"),$(at "$2")}]\n"; shift 2; done
  convert "$work/board.png" -format "$format" info:
}
count_colour() {
  convert "$work/board.png" -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:round(mean*w*h)]' info:
}
# The left and top game pixel of an easy cell.
cell_left() { echo $((80 + 40 * ($1 - 1))); }
cell_top() { echo $((100 + 50 * ($1 - 1))); }
cell_sum() {
  convert "$work/board.png" -crop "$(at 40)x$(at 50)+$(at "$(cell_left "$1")")+$(at "$(cell_top "$2")")" \
    +repage rgb:- | md5sum | cut -d' ' -f1
}
# The cursor stands on the cell: its frame is aqua, the pixel inside it is not.
expect_cursor_on() {
  local l t
  l=$(cell_left "$1")
  t=$(cell_top "$2")
  [[ $(pixels "$l" "$t" $((l + 1)) $((t + 1)) $((l + 39)) $((t + 49)) | sort -u) == 00FFFF ]] ||
    fail "at $factor the cursor's frame is not on cell ($1, $2)"
  [[ $(pixels $((l + 3)) $((t + 3))) != 00FFFF ]] || fail "at $factor the frame is too wide"
}
# Walks the cursor from where it stands (cx, cy) to the cell.
walk() {
  local keys=()
  while ((cx < $1)); do keys+=(Right); cx=$((cx + 1)); done
  while ((cx > $1)); do keys+=(Left); cx=$((cx - 1)); done
  while ((cy < $2)); do keys+=(Down); cy=$((cy + 1)); done
  while ((cy > $2)); do keys+=(Up); cy=$((cy - 1)); done
  ((${#keys[@]})) && press "${keys[@]}"
}

play_at() {
  factor=$1
  start_game "$work" env QT_SCALE_FACTOR="$factor"
  wait_main
  eval "$(xdotool getwindowgeometry --shell "$main")"  # X Y WIDTH HEIGHT
  board_w=$(at 640)
  board_h=$(at 550)
  [[ $WIDTH == "$board_w" ]] || fail "at $factor the window is $WIDTH wide, not $board_w"
  board_x=$X
  board_y=$((Y + HEIGHT - board_h))

  # An easy game; the stray keys of a mouse player change nothing.
  press F2
  shoot_board dealt
  below_labels "$work/dealt.png"
  press space Return Escape
  shoot_board
  below_labels "$work/after.png"
  same_picture "$work/after.png" "$work/dealt.png" >/dev/null ||
    fail "at $factor Space, Return or Escape changed the board before any arrow"
  (($(count_colour '#00FFFF') == 0)) || fail "at $factor aqua shows before any arrow"

  # Two equal letters on the top or bottom edge can always be joined round the outside.
  local pair= c r sum
  declare -A seen
  for r in 1 7; do
    seen=()
    for c in $(seq 12); do
      sum=$(cell_sum "$c" "$r")
      if [[ -n ${seen[$sum]:-} ]]; then pair="${seen[$sum]} $c $r"; break; fi
      seen[$sum]="$c $r"
    done
    [[ -n $pair ]] && break
  done
  [[ -n $pair ]] || fail "at $factor no two equal tiles on the top or bottom edge"
  local c1 r1 c2 r2
  read -r c1 r1 c2 r2 <<<"$pair"

  # The first arrow shows the cursor on (1, 1) without moving it: 344 game pixels of frame.
  press Down
  cx=1 cy=1
  shoot_board cursor
  expect_cursor_on 1 1
  (($(count_colour '#00FFFF') == 344 * factor * factor)) ||
    fail "at $factor the frame is not the only aqua on the board"
  # It stops at the edges.
  press Up Left
  walk 12 7
  press Right Down
  shoot_board
  expect_cursor_on 12 7

  # Space picks the tile under the cursor, Escape drops the pick again.
  walk "$c1" "$r1"
  press space
  shoot_board picked
  expect_cursor_on "$c1" "$r1"
  [[ $(pixels $(($(cell_left "$c1") + 3)) $(($(cell_top "$r1") + 3))) == 000000 ]] ||
    fail "at $factor Space did not pick ($c1, $r1)"
  press Escape
  shoot_board
  [[ $(pixels $(($(cell_left "$c1") + 3)) $(($(cell_top "$r1") + 3))) == FFFFFF ]] ||
    fail "at $factor Escape did not drop the pick"
  # Space again, and Return on the other tile takes the pair away.
  press space
  walk "$c2" "$r2"
  press Return
  sleep 0.8
  shoot_board
  [[ $(pixels $(($(cell_left "$c1") + 3)) $(($(cell_top "$r1") + 3)) \
              $(($(cell_left "$c2") + 3)) $(($(cell_top "$r2") + 3)) | sort -u) == 000000 ]] ||
    fail "at $factor the pair ($c1, $r1) and ($c2, $r2) was not taken away by keys"
  expect_cursor_on "$c2" "$r2"

  # Paused, the arrows change nothing under the pause picture.
  press F9
  press Left Left
  press F9
  shoot_board
  expect_cursor_on "$c2" "$r2"

  quit_game 100
}

play_at 1
play_at 2
echo "passed"
