#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The language the game speaks, decided from the real environment of a fresh process: each case
# starts the probe with nothing but the variables it names.
#
#   choose_language.sh <language probe> <game program>
set -uo pipefail
probe=$1
program=$2
failures=0

# variables (space-separated, "-" for none) | the game's language | the command line's language
while IFS='|' read -r variables game command; do
  [[ $variables == - ]] && variables=""
  read -ra assignments <<<"$variables"
  got=$(env -i "${assignments[@]}" "$probe")
  if [[ $got != "$game $command" ]]; then
    echo "FAIL: ${variables:-(nothing set)}: got \"$got\", expected \"$game $command\"" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
-|zh|en
LANG=C|zh|en
LANG=POSIX|zh|en
LANG=C.UTF-8|zh|en
LANG=zh_CN.UTF-8|zh|zh
LANG=zh_TW.UTF-8|zh|zh
LANG=en_US.UTF-8|en|en
LANG=en_GB.UTF-8|en|en
LANG=de_DE.UTF-8|en|en
LANG=de_DE|en|en
LANG=fr_FR.UTF-8 LANGUAGE=zh_CN:en|zh|zh
LANG=de_DE.UTF-8 LANGUAGE=de:zh_CN|zh|zh
LANG=zh_CN.UTF-8 LANGUAGE=en_US:zh_CN|en|en
LANG=en_US.UTF-8 LANGUAGE=pt_BR:zh_CN|zh|zh
LANG=pt_BR.UTF-8|en|en
LANG=pt_BR.UTF-8 LANGUAGE=pt_BR:pt|en|en
LANG=zh_CN.UTF-8 LANGUAGE=|zh|zh
LANG=zh_CN.UTF-8 LANGUAGE=de:fr|zh|zh
LC_ALL=C LANGUAGE=en_US|zh|en
LC_ALL=C LANG=en_US.UTF-8|zh|en
LANG=C LANGUAGE=en_US|zh|en
LANG=C.UTF-8 LANGUAGE=en_US|en|en
LC_ALL=en_US.UTF-8 LANG=zh_CN.UTF-8|en|en
LC_MESSAGES=en_US.UTF-8 LANG=zh_CN.UTF-8|en|en
LC_ALL= LC_MESSAGES=zh_CN.UTF-8 LANG=en_US.UTF-8|zh|zh
LC_MESSAGES=C LANG=en_US.UTF-8|zh|en
LANG=en@quot|en|en
CASES

# The real program agrees: its help is in the command line's language.
while IFS='|' read -r variables first; do
  read -ra assignments <<<"$variables"
  got=$(env -i "${assignments[@]}" "$program" --help | head -1)
  if [[ $got != "$first" ]]; then
    echo "FAIL: $variables quenlow --help: \"$got\", expected \"$first\"" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
LANG=C|Usage: quenlow [--help] [--version]
LANG=en_US.UTF-8|Usage: quenlow [--help] [--version]
LANG=zh_CN.UTF-8|用法：quenlow [--help] [--version]
LANG=de_DE.UTF-8 LANGUAGE=zh_CN|用法：quenlow [--help] [--version]
CASES

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "every environment gives the language it should"
