#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game's windows over the desktop's accessibility bus (AT-SPI), as a screen reader
does. One question a run, answered on standard output:

  board               "ROWS COLS", then each row of the board table: the cells' names apart by
                      spaces, "." for a cell named as empty and "?" for a nameless one
  focused, selected   "ROW COLUMN NAME" of each focused (selected) cell of the table, from 0
  texts [TITLE]       the role and name of everything in the window named TITLE, or in every
                      window but the main one, one a line
  window TITLE        the role, name and description of the window named TITLE, apart by tabs,
                      then the name of what holds the focus in it
"""
import sys

import pyatspi

EMPTY_WORD = "空"


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "quenlow":
            return app
    sys.exit("no application named quenlow on the accessibility bus")


def walk(node):
    yield node
    if node.getRole() == pyatspi.ROLE_TABLE:
        return  # its cells are read through the table
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def window_named(title):
    app = game()
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == title:
            return window
    sys.exit("no window named %s" % title)


def board_table():
    for node in walk(game()):
        if node.getRole() == pyatspi.ROLE_TABLE:
            return node.queryTable()
    sys.exit("no table in the game's windows")


def cells(table):
    for row in range(table.nRows):
        for column in range(table.nColumns):
            yield row, column, table.getAccessibleAt(row, column)


def shown(name):
    return "." if name == EMPTY_WORD else name or "?"


def main(args):
    question = args[0] if args else ""
    if question == "board":
        table = board_table()
        print(table.nRows, table.nColumns)
        names = [[] for _ in range(table.nRows)]
        for row, _, cell in cells(table):
            names[row].append(shown(cell.name))
        for row in names:
            print(" ".join(row))
    elif question in ("focused", "selected"):
        state = pyatspi.STATE_FOCUSED if question == "focused" else pyatspi.STATE_SELECTED
        for row, column, cell in cells(board_table()):
            if cell.getState().contains(state):
                print(row, column, shown(cell.name))
    elif question == "window" and len(args) == 2:
        window = window_named(args[1])
        print(window.getRoleName(), window.name, window.description, sep="\t")
        for node in walk(window):
            if node is not window and node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.name)
    elif question == "texts" and len(args) <= 2:
        app = game()
        found = False
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None:
                continue
            if window.name == args[1] if len(args) == 2 else window.name != "Quenlow":
                found = True
                for node in walk(window):
                    print(node.getRoleName(), node.name, sep="\t")
        if not found:
            sys.exit("no such window")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
