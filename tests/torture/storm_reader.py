#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game over the accessibility bus for as long as it runs, as a screen reader would
during a storm: the board table's size, every cell's name and states, and the role, name and
description of everything in the other windows, over and over.

  storm_reader.py <game pid>

Windows and cells come and go under the storm, so a question about one that has just gone may
fail; that counts as a miss, not an error. Ends when the game has gone and prints how many
whole reads it made and how many missed; leaves with 1 when none was whole.
"""
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
from read_accessible import cells, walk  # noqa: E402


def game_alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().split()[2] not in ("Z", "X")
    except OSError:
        return False


def read_once():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    app = next((a for a in apps if a is not None and a.name == "quenlow"), None)
    if app is None:
        return False
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None:
            continue
        for node in walk(window):
            node.getRoleName(), node.name, node.description, node.getState()
            if node.getRole() == pyatspi.ROLE_TABLE:
                table = node.queryTable()
                for _, _, cell in cells(table):
                    if cell is not None:
                        cell.name, cell.getState().contains(pyatspi.STATE_SELECTED)
    return True


def main(args):
    if len(args) != 1:
        sys.exit(__doc__)
    pid = int(args[0])
    whole = missed = 0
    while game_alive(pid):
        try:
            if read_once():
                whole += 1
            else:
                time.sleep(0.2)
        except Exception:  # the object asked about went away meanwhile
            missed += 1
    print("%d whole reads of the game over the bus, %d missed" % (whole, missed))
    return 0 if whole else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
