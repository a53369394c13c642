#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes every phrase the code marks with QUENLOW_TEXT (in game/, ui/ and dist/) into the
# given .ts files, each under its context, keeping their translations. No file locations, so
# that moving code leaves the catalogues alone; nothing the code no longer holds. The one place
# that says how the catalogues are drawn from the code: the build's quenlow_lupdate and the
# catalogue check both run it.
#
#   update_catalogues.sh <lupdate> <top of the checkout> <absolute path of a .ts file>...
set -euo pipefail
lupdate=$1
top=$2
shift 2
cd "$top"
exec "$lupdate" -no-obsolete -locations none -source-language zh_CN \
  -tr-function-alias QT_TRANSLATE_NOOP+=QUENLOW_TEXT game ui dist -ts "$@"
