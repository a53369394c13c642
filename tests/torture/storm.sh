#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A click storm on the real game: the program (best the sanitizer build) runs on a virtual X
# server while storm_driver sends it random presses, arrows, Space, Return and Escape (on the
# board, the boxes and the leaderboard), function keys, pauses and answers to every box for the
# given time, then quits through the menu. Meanwhile storm_reader.py reads the board table, its
# cells and the other windows over the accessibility bus, as a screen reader would. It passes
# when the game never died, exited with status 0, no sanitizer reported anything, the reader
# made whole reads, and score.ini is a well-formed file whose records are ones the storm made:
# scores in steps of 50 and names that were typed.
#
#   storm.sh <program> <storm_driver> <seconds> [seed]
#
# QUENLOW_TICK_MS (default 40) shortens the time bar's tick so that games run out and records
# happen within the run. QUENLOW_STORM_KEEP=<folder> keeps the run's files there.
set -uo pipefail


program=$1
driver=$2
seconds=$3
seed=${4:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
torture_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$torture_dir/../system/x_session.sh"
# Everything runs on a D-Bus session of its own, never on the desktop's.
on_own_bus "$@"
need_programs "$program" "$driver"
prepare_session
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || skip_test "at-spi2-core is not installed (no $launcher)"
# Debian's own python, which sees Debian's python3-pyatspi.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip_test "python3-pyatspi is not installed"
keep_files() {
  [[ -n ${QUENLOW_STORM_KEEP:-} ]] || return 0
  mkdir -p "$QUENLOW_STORM_KEEP" && cp -r "$work"/. "$QUENLOW_STORM_KEEP"/
}
at_exit keep_files
start_x
start_helper "$launcher" --launch-immediately >"$work/bus.log" 2>&1

game=$work/game
copy_game "$program" "$game"
# No records yet, so that the first time-up with a score sets one; a section of someone
# else's must come through the storm untouched.
printf '[easy]\r\nname=\r\nscore=0\r\n[normal]\r\nname=\r\nscore=0\r\n[hard]\r\nname=\r\nscore=0\r\n[other]\r\nkept=yes\r\n' \
  >"$game/score.ini"

sanitizer_logs_to "$work/logs"
export QUENLOW_TICK_MS=${QUENLOW_TICK_MS:-40}
echo "storm of $seconds s, seed $seed (repeat: storm.sh <program> <driver> $seconds $seed)"
started=$(date +%s)
ini=$game/score.ini
# Every version of score.ini that the storm leaves, each time it changes, to be checked below:
# a save replaces the file whole, so none may ever be cut short or mixed.
keep_versions() {
  local n=0 sum last=
  mkdir -p "$work/versions"
  while kill -0 "$game_pid" 2>/dev/null; do
    sum=$(cksum <"$ini" 2>/dev/null)
    if [[ $sum != "$last" ]]; then
      n=$((n + 1))
      cp "$ini" "$work/versions/$n.ini" 2>/dev/null
      last=$sum
    fi
    sleep 0.2
  done
}
start_game "$game" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_helper /usr/bin/python3 "$torture_dir/storm_reader.py" "$game_pid" >"$work/reader.log" 2>&1
reader_pid=$helper_pid
start_helper keep_versions

"$driver" --pid "$game_pid" --seconds "$seconds" --seed "$seed" --names "$work/names.txt"
driver_status=$?
if ! wait_game_end 300; then
  fail "the game is still running after the storm (driver status $driver_status)"
fi
# The reader ends with the game.
wait "$reader_pid"
reader_status=$?
echo "the reader: $(tail -1 "$work/reader.log")"
echo "the storm ran $(( $(date +%s) - started )) s; the game ended with status $game_status"
check_sanitizer_logs "$work/logs"
if grep -Eq 'runtime error|AddressSanitizer|LeakSanitizer' "$game/game.log"; then
  grep -E -A20 'runtime error|AddressSanitizer|LeakSanitizer' "$game/game.log" | head -60 >&2
  fail "a sanitizer reported a fault on the game's output"
fi
((driver_status == 0)) || fail "the storm driver failed (status $driver_status): $(tail -5 "$game/game.log")"
((game_status == 0)) || fail "the game ended with status $game_status: $(tail -5 "$game/game.log")"
((reader_status == 0)) || fail "the reader never read the game whole: $(tail -5 "$work/reader.log")"

# The score file, as the storm left it and in every version seen during it: CR LF lines, the
# three sections with one name and one score each, scores that a game can reach, names that the
# storm typed (cut to the 255 the box takes).
[[ -s $ini ]] || fail "score.ini is gone or empty after the storm"
versions=("$work"/versions/*.ini)
python3 - "$work/names.txt" "${versions[@]}" "$ini" <<'EOF' || fail "score.ini is not what the storm can have made"
import sys
try:
    typed = {line.rstrip("\n")[:255] for line in open(sys.argv[1])}
except FileNotFoundError:
    typed = set()
typed.add("")


def check(path):
    data = open(path, "rb").read()
    if not data.endswith(b"\r\n") or b"\n" in data.replace(b"\r\n", b""):
        sys.exit("lines do not all end with CR LF")
    sections, current = {}, None
    for line in data.decode("latin-1").split("\r\n")[:-1]:
        if line.startswith("[") and line.endswith("]"):
            current = line[1:-1]
            if current in sections:
                sys.exit("section %s twice" % current)
            sections[current] = {}
            continue
        if current is None or "=" not in line:
            sys.exit("stray line %r" % line)
        key, value = line.split("=", 1)
        if key in sections[current]:
            sys.exit("key %s twice in [%s]" % (key, current))
        sections[current][key] = value
    if sections.get("other") != {"kept": "yes"}:
        sys.exit("the foreign section changed: %r" % sections.get("other"))
    records = 0
    for name in ("easy", "normal", "hard"):
        s = sections.get(name)
        if s is None or set(s) != {"name", "score"}:
            sys.exit("[%s] does not hold exactly name= and score=: %r" % (name, s))
        if not s["score"].isdigit() or (s["score"] != "0" and s["score"].startswith("0")):
            sys.exit("[%s] score %r is not a plain number" % (name, s["score"]))
        score = int(s["score"])
        if score % 50 or score > 2**31 - 1:
            sys.exit("[%s] score %d is no game's score" % (name, score))
        if s["name"] not in typed:
            sys.exit("[%s] name %r was never typed" % (name, s["name"]))
        if score:
            records += 1
    return sections, records


for path in sys.argv[2:]:
    try:
        sections, records = check(path)
    except SystemExit as fault:
        sys.exit("%s: %s" % (path, fault))
for name in ("easy", "normal", "hard"):
    print("[%s] %s %r" % (name, sections[name]["score"], sections[name]["name"]))
print("%d record(s) in the file, %d version(s) seen, %d name box(es) answered"
      % (records, len(sys.argv) - 3, len(typed) - 1))
EOF
echo "passed"
