#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the real program over the desktop's accessibility bus, as a screen reader does, on a
# virtual X server with a D-Bus session of its own: the board is a table whose cells name the
# letters that the picture shows; an arrow key focuses the cursor's cell and Space selects the
# pick; after a pair taken at a sliding stage the cells read as the picture shows the board.
# The leaderboard and the about window read as dialogs whose description is what they show,
# and open with the focus on the button that closes them; Escape closes them. A message box
# shows its text.
#
#   accessible_under_x.sh <program> <folder of the tile pictures>
set -uo pipefail


program=$1
pictures=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"
# Everything runs on a D-Bus session of its own, never on the desktop's.
on_own_bus "$@"
need_programs "$program"
prepare_session import convert md5sum
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || skip_test "at-spi2-core is not installed (no $launcher)"
# Debian's own python, which sees Debian's python3-pyatspi.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip_test "python3-pyatspi is not installed"
start_x
suppress_toolkit_leaks
start_helper "$launcher" --launch-immediately >"$work/bus.log" 2>&1

read_bus() {
  /usr/bin/python3 "$here/read_accessible.py" "$@" 2>"$work/reader.log" ||
    fail "the accessibility bus could not be read ($*): $(tail -3 "$work/reader.log")"
}

copy_game "$program" "$work"
start_game "$work" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_main
eval "$(xdotool getwindowgeometry --shell "$main")"  # X Y WIDTH HEIGHT
field_x=$((X + 80))               # the easy field's top-left pixel on the screen
field_y=$((Y + HEIGHT - 550 + 100))

# The letter each tile picture shows, by a checksum of its pixels; "." for an empty cell.
declare -A letter_of
letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
sum_of() { md5sum "$1" | cut -c1-32; }
for k in $(seq 26); do
  convert "$pictures/Image$k.bmp" -depth 8 "$work/tile.rgb" || fail "no tile picture $k"
  letter_of[$(sum_of "$work/tile.rgb")]=${letters[k - 1]}
done
convert "$pictures/Imageblack.bmp" -depth 8 "$work/tile.rgb" || fail "no empty-cell picture"
letter_of[$(sum_of "$work/tile.rgb")]=.

# The easy field as the screen shows it, in the reader's form: letters apart by spaces, one
# row a line, "#" for a cell that shows no plain tile (the cursor's frame over it).
seen_board() {
  sleep 0.3
  shoot_screen "$work/screen.png"
  rm -f "$work"/cell-*.rgb
  convert "$work/screen.png" -crop "480x350+$field_x+$field_y" +repage -crop 40x50 +repage \
    -depth 8 "$work/cell-%03d.rgb" || fail "the board could not be cut into cells"
  local row col line
  for row in $(seq 0 6); do
    line=()
    for col in $(seq 0 11); do
      line+=("${letter_of[$(sum_of "$(printf '%s/cell-%03d.rgb' "$work" $((row * 12 + col)))")]:-#}")
    done
    echo "${line[*]}"
  done
}
# The board as the bus reads it, less its first line (the size).
read_board() {
  local table
  table=$(read_bus board) || exit 1
  echo "${table#*$'\n'}"
}

# What the bus reads must be what the screen shows, but for the cursor's cell ($1 $2).
same_as_screen() {
  local bus screen r c
  bus=$(read_board) || exit 1
  screen=$(seen_board) || exit 1
  mapfile -t bus_rows <<<"$bus"
  mapfile -t screen_rows <<<"$screen"
  ((${#bus_rows[@]} == 7)) || fail "the table has ${#bus_rows[@]} rows, not 7: $bus"
  for r in $(seq 0 6); do
    read -ra b <<<"${bus_rows[r]}"
    read -ra s <<<"${screen_rows[r]}"
    ((${#b[@]} == 12)) || fail "row $r of the table has ${#b[@]} cells, not 12"
    for c in $(seq 0 11); do
      [[ $r == "${1:-}" && $c == "${2:-}" ]] && continue
      [[ ${b[c]} == "${s[c]}" ]] ||
        fail "cell ($r, $c) reads \"${b[c]}\" but shows \"${s[c]}\"$(printf '\nbus:\n%s\nscreen:\n%s' "$bus" "$screen")"
    done
  done
  echo "$bus"
}

# Before a game the table has no cells.
size=
for _ in $(seq 50); do
  size=$(/usr/bin/python3 "$here/read_accessible.py" board 2>/dev/null | head -1) && [[ -n $size ]] && break
  sleep 0.2
done
[[ $size == "0 0" ]] || fail "before a game the board table is not empty: \"$size\""

# F2: the table reads the dealt board, letter for letter as the tiles show it.
press F2
sleep 0.5
table=$(read_bus board) || exit 1
[[ ${table%%$'\n'*} == "7 12" ]] || fail "the easy board is no table of 7 x 12"
dealt=$(same_as_screen) || exit 1
[[ $dealt != *[.?#]* ]] || fail "a freshly dealt board has a cell without a letter: $dealt"
read -ra first_row <<<"$(head -1 <<<"$dealt")"

# The first arrow shows the cursor on the top-left cell and focuses it; the next moves it.
press Right
[[ $(read_bus focused) == "0 0 ${first_row[0]}" ]] ||
  fail "after the first arrow the focused cell is \"$(read_bus focused)\", not 0 0 ${first_row[0]}"
press Right
[[ $(read_bus focused) == "0 1 ${first_row[1]}" ]] ||
  fail "after a second arrow the focused cell is \"$(read_bus focused)\", not 0 1 ${first_row[1]}"
press space
[[ $(read_bus selected) == "0 1 ${first_row[1]}" ]] ||
  fail "Space selected \"$(read_bus selected)\", not 0 1 ${first_row[1]}"
press Escape
[[ -z $(read_bus selected) ]] || fail "Escape left \"$(read_bus selected)\" selected"

# The key $3 closes the window $1 titled $2; a key sent before the window takes the focus is
# tried again.
close_window() {
  local _
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key "$3"
    sleep 0.3
    xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 || return 0
  done
  fail "the window $2 did not close on $3"
}
# The window titled $1 reads as a dialog described as $2, with the focus on $3.
expect_dialog() {
  local read
  read=$(read_bus window "$1") || exit 1
  [[ $read == "dialog	$1	$2"$'\n'"$3" ]] ||
    fail "the window $1 does not read as a dialog \"$2\" focused on $3: $read"
}

# The leaderboard and the about window show their texts.
board=$(open_leaderboard) || fail "the leaderboard did not open"
texts=$(read_bus texts 排行榜) || exit 1
for text in 简单级： 普通级： 困难级： 重新计分 确定; do
  grep -q "	$text\$" <<<"$texts" || fail "the leaderboard shows no \"$text\" over the bus: $texts"
done
expect_dialog 排行榜 "简单级： 0, 普通级： 0, 困难级： 0" 确定
close_window "$board" 排行榜 Escape
press alt+a
about=$(wait_window 关于) || fail "the about window did not open"
texts=$(read_bus texts 关于) || exit 1
for text in Quenlow 主页: 邮箱: 关闭; do
  grep -q "	$text" <<<"$texts" || fail "the about window shows no \"$text\" over the bus: $texts"
done
expect_dialog 关于 "Quenlow (Ver 2.3) 主页: http://quenlow.example.org/ 邮箱: quenlow@example.org \
玩法: 将2个相同图片连接，连接线不超过3根 直线，就可以成功消除这2个图片，全 部图片消除后，完成。" 关闭
close_window "$about" 关于 Escape

# F6 takes pairs away until the stage is cleared; the message box says so over the bus too.
baseline=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | tr '\n' ' ')
cleared=
for _ in $(seq 30); do
  for _ in 1 2 3 4 5 6; do press F6; sleep 0.25; done
  box=$(other_window $baseline)
  if [[ -n $box ]]; then
    texts=$(read_bus texts) || exit 1
    if grep -q "	恭喜你，过关了！" <<<"$texts"; then cleared=yes; fi
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.5
    [[ -n $cleared ]] && break
  fi
done
[[ -n $cleared ]] || fail "no stage-clear box read over the bus after 180 presses of F6"

# Stage 2 closes the tiles up downwards. Take a pair with keys: two equal letters side by side,
# or two on one edge of the field, which the ring round it always joins.
# The cursor stays shown through the stage clear, its frame over its cell. Without a window
# manager nobody hands the focus back to the main window when the box goes: the test does.
xdotool windowfocus --sync "$main" 2>/dev/null
sleep 0.3
at=$(read_bus focused) || exit 1
read -r fr fc _ <<<"$at"
stage2=$(same_as_screen "$fr" "$fc") || exit 1
mapfile -t rows <<<"$stage2"
cell() { local -a r; read -ra r <<<"${rows[$1]}"; echo "${r[$2]}"; }
pair=
for r in $(seq 0 6); do
  for c in $(seq 0 11); do
    here_letter=$(cell "$r" "$c")
    ((c < 11)) && [[ $(cell "$r" $((c + 1))) == "$here_letter" ]] && { pair="$r $c $r $((c + 1))"; break 2; }
    ((r < 6)) && [[ $(cell $((r + 1)) "$c") == "$here_letter" ]] && { pair="$r $c $((r + 1)) $c"; break 2; }
  done
done
if [[ -z $pair ]]; then
  for r in 0 6; do
    for c in $(seq 0 10); do
      for c2 in $(seq $((c + 1)) 11); do
        [[ $(cell "$r" "$c") == $(cell "$r" "$c2") ]] && { pair="$r $c $r $c2"; break 3; }
      done
    done
  done
fi
[[ -n $pair ]] || fail "no pair side by side or on the top or bottom edge: $stage2"
read -r r1 c1 r2 c2 <<<"$pair"
letter=$(cell "$r1" "$c1")

# Walks the cursor from where the bus says it is to ($1, $2), and presses Space there.
press_cell() {
  local at keys=() r c
  at=$(read_bus focused) || exit 1
  read -r r c _ <<<"$at"
  [[ -n $r ]] || fail "no focused cell before a move"
  while ((r < $1)); do keys+=(Down); r=$((r + 1)); done
  while ((r > $1)); do keys+=(Up); r=$((r - 1)); done
  while ((c < $2)); do keys+=(Right); c=$((c + 1)); done
  while ((c > $2)); do keys+=(Left); c=$((c - 1)); done
  ((${#keys[@]})) && press "${keys[@]}"
  at=$(read_bus focused)
  [[ $at == "$1 $2 "* ]] || fail "the cursor reached \"$at\", not ($1, $2)"
  press space
}
press Right  # shows the cursor again if the stage hid it
press_cell "$r1" "$c1"
[[ $(read_bus selected) == "$r1 $c1 $letter" ]] || fail "the first tile of the pair is not selected"
press_cell "$r2" "$c2"
sleep 1.5  # the pair stays on show for half a second, then the tiles close up
at=$(read_bus focused) || exit 1
read -r fr fc _ <<<"$at"
after=$(same_as_screen "$fr" "$fc") || exit 1
[[ -z $(read_bus selected) ]] || fail "a cell is still selected after the pair went"
count() { tr ' ' '\n' <<<"$1" | grep -cFx -- "$2"; }
(($(count "$after" "$letter") == $(count "$stage2" "$letter") - 2)) ||
  fail "the board reads $(count "$after" "$letter") \"$letter\" after the pair, not two fewer"
(($(count "$after" .) == $(count "$stage2" .) + 2)) || fail "the board does not read two more empty cells"

quit_game 100
echo "passed"
