# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen reader's half of a session on a virtual X server, for the scripts that listen to
# the game as a blind player does; sourced after x_session.sh, on a D-Bus session of the
# script's own.
#
#   make_locales NAME...  compiles each locale (en_US.UTF-8 …) into $work/locale and points
#                    LOCPATH there, so that nothing of the machine's own set-up is needed
#   start_speech     speech-dispatcher speaking through espeak-ng into libao's null output
#   start_orca       the accessibility bus and Orca, speech on, braille off; waits for its
#                    first words
#   spoken_mark      where Orca's log stands now
#   spoken_since M   what Orca spoke since mark M, one utterance a line
#   settle_speech [MS]  waits until Orca's log has been quiet for MS milliseconds
#   wait_spoken REGEX [S] [M]  waits up to S seconds for an utterance since M matching REGEX
#
# Orca writes every utterance to its debug log as a line "… - SPEECH OUTPUT: 'text'…", but
# holds the file in a buffer; it is started through a wrapper that opens that file line by
# line. On a machine without a sound card speech-dispatcher hangs Orca unless its audio goes
# somewhere that answers, hence libao's null driver.

orca_log=

make_locales() {
  local name
  command -v localedef >/dev/null || skip_test "localedef is not installed"
  mkdir -p "$work/locale"
  for name; do
    [[ -f /usr/share/i18n/locales/${name%%.*} ]] ||
      skip_test "the locales package is not installed (no ${name%%.*})"
    localedef -i "${name%%.*}" -f UTF-8 "$work/locale/$name" 2>"$work/localedef.log" ||
      fail "the locale $name could not be made: $(tail -2 "$work/localedef.log")"
  done
  export LOCPATH=$work/locale
}

start_speech() {
  command -v speech-dispatcher >/dev/null || skip_test "speech-dispatcher is not installed"
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR/speech-dispatcher" "$XDG_CONFIG_HOME" "$work/speech"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf 'default_driver=null\nquiet\n' >"$HOME/.libao"
  local config=$XDG_CONFIG_HOME/speech-dispatcher
  cp -r /etc/speech-dispatcher "$config" || skip_test "speech-dispatcher has no settings"
  sed -i -E '/^\s*(LogLevel|LogDir|AudioOutputMethod|DefaultModule|AddModule)\b/d' \
    "$config/speechd.conf"
  cat >>"$config/speechd.conf" <<END
LogLevel 3
LogDir "$work/speech"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
END
  local socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
  speech-dispatcher -d -t 0 -C "$config" -L "$work/speech" -S "$socket" \
    -P "$work/speechd.pid" >"$work/speechd.out" 2>&1 ||
    fail "speech-dispatcher did not start: $(tail -2 "$work/speechd.out")"
  at_exit stop_speech
  for _ in $(seq 50); do [[ -S $socket ]] && return 0; sleep 0.1; done
  fail "speech-dispatcher did not open its socket"
}

stop_speech() {
  [[ -f $work/speechd.pid ]] && kill "$(cat "$work/speechd.pid")" 2>/dev/null
}

start_orca() {
  command -v orca >/dev/null || skip_test "orca is not installed"
  # Orca allows one of itself per user and stops any other it finds (the player's own, or that
  # of another run of this test), so a run waits its turn rather than start a second.
  pgrep -u "$(id -u)" -x orca >/dev/null &&
    skip_test "an Orca of this user is running already, and a second would stop it"
  local launcher=/usr/libexec/at-spi-bus-launcher
  [[ -x $launcher ]] || skip_test "at-spi2-core is not installed (no $launcher)"
  start_helper "$launcher" --launch-immediately >"$work/bus.log" 2>&1
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  orca_log=$work/orca.log
  cat >"$work/orca_lines.py" <<'END'
# Orca, with its debug log written line by line, so that it can be read at any moment.
import builtins, runpy, sys
_open = builtins.open
def _open_lines(f, mode="r", buffering=-1, *args, **kwargs):
    if isinstance(f, str) and mode == "w" and any(a == "--debug-file=" + f for a in sys.argv):
        buffering = 1
    return _open(f, mode, buffering, *args, **kwargs)
builtins.open = _open_lines
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
END
  mkdir -p "$XDG_DATA_HOME/orca"
  start_helper /usr/bin/python3 "$work/orca_lines.py" --disable=braille \
    --disable=braille-monitor -u "$XDG_DATA_HOME/orca" --debug-file="$orca_log" \
    >"$work/orca.out" 2>&1
  wait_spoken . 30 || fail "Orca did not speak: $(tail -3 "$work/orca.out")"
  settle_speech 800
}

spoken_mark() { wc -l <"$orca_log" 2>/dev/null || echo 0; }

spoken_since() {
  tail -n +"$((${1:-0} + 1))" "$orca_log" 2>/dev/null | grep -a " - SPEECH OUTPUT: '" |
    sed -E "s/^.* - SPEECH OUTPUT: '(.*)' ?\{.*\}\s*\$/\1/"
}

settle_speech() {
  local quiet=0 size previous=-1
  for _ in $(seq 300); do
    size=$(stat -c %s "$orca_log" 2>/dev/null || echo 0)
    if [[ $size == "$previous" ]]; then quiet=$((quiet + 100)); else quiet=0; fi
    previous=$size
    ((quiet >= ${1:-700})) && return 0
    sleep 0.1
  done
}

wait_spoken() {
  for _ in $(seq $((${2:-20} * 5))); do
    spoken_since "${3:-0}" | grep -q -E -- "$1" && return 0
    sleep 0.2
  done
  return 1
}
