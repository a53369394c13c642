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
-|zh_CN|en
LANG=C|zh_CN|en
LANG=POSIX|zh_CN|en
LANG=C.UTF-8|zh_CN|en
LANG=zh_CN.UTF-8|zh_CN|zh_CN
LANG=zh_SG.UTF-8|zh_CN|zh_CN
LANG=zh_TW.UTF-8|zh_TW|zh_TW
LANG=zh_HK.UTF-8|zh_TW|zh_TW
LANG=zh_MO.UTF-8|zh_TW|zh_TW
LANG=en_US.UTF-8|en|en
LANG=en_GB.UTF-8|en|en
LANG=de_DE.UTF-8|de|de
LANG=de_AT|de|de
LANG=fr_CA.UTF-8|fr|fr
LANG=ja_JP.UTF-8|ja|ja
LANG=pt_BR.UTF-8|pt_BR|pt_BR
LANG=pt_PT.UTF-8|en|en
LANG=sv_SE.UTF-8|en|en
LANG=ru_RU.UTF-8@euro|ru|ru
LANG=fr_FR.UTF-8 LANGUAGE=zh_CN:en|zh_CN|zh_CN
LANG=de_DE.UTF-8 LANGUAGE=sv:zh_CN|zh_CN|zh_CN
LANG=zh_CN.UTF-8 LANGUAGE=en_US:zh_CN|en|en
LANG=en_US.UTF-8 LANGUAGE=pt_PT:pt_BR|pt_BR|pt_BR
LANG=en_US.UTF-8 LANGUAGE=sv:nb:da|en|en
LANG=zh_CN.UTF-8 LANGUAGE=|zh_CN|zh_CN
LANG=zh_CN.UTF-8 LANGUAGE=de:fr|de|de
LANG=zh_CN.UTF-8 LANGUAGE=sv:nb|zh_CN|zh_CN
LANG=ko_KR.UTF-8 LANGUAGE=C.UTF-8:ko|zh_CN|zh_CN
LC_ALL=C LANGUAGE=en_US|zh_CN|en
LC_ALL=C LANG=en_US.UTF-8|zh_CN|en
LANG=C LANGUAGE=it|zh_CN|en
LANG=C.UTF-8 LANGUAGE=en_US|en|en
LANG=C.UTF-8 LANGUAGE=pl|pl|en
LC_ALL=es_ES.UTF-8 LANG=zh_CN.UTF-8|es|es
LC_MESSAGES=ko_KR.UTF-8 LANG=zh_CN.UTF-8|ko|ko
LC_ALL= LC_MESSAGES=zh_CN.UTF-8 LANG=en_US.UTF-8|zh_CN|zh_CN
LC_MESSAGES=C LANG=en_US.UTF-8|zh_CN|en
LANG=it_IT@euro|it|it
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
LANG=C.UTF-8 LANGUAGE=fr|Usage: quenlow [--help] [--version]
LANG=de_DE.UTF-8 LANGUAGE=zh_CN|用法：quenlow [--help] [--version]
LANG=sv_SE.UTF-8|Usage: quenlow [--help] [--version]
CASES

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "every environment gives the language it should"
