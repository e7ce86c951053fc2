#!/usr/bin/python3
"""Reads a running game through the desktop's accessibility bus, as a screen reader would.

    atspi_check.py PROGRAM [SECONDS]

Finds the application PROGRAM (its executable's name), its window, and in it the board node
(a list of cells); prints the board's name and description and each cell's name. Exits 0 when the
board has cells and every cell has a name, and no filler or scroll bar on show is without a name
(a screen reader's review would read it as a blank); 1 when something is missing, 2 on bad
arguments.
Waits up to SECONDS (default 20) for the game to appear on the bus.
"""
import sys
import time

import pyatspi


def walk(node, depth=0):
    """Every node under `node`, `node` first; a broken branch is passed over."""
    yield node
    if depth > 12:
        return
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def find_board(program):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_LIST and node.childCount > 0:
                return app, node
    return None, None


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    program = argv[1]
    try:
        seconds = float(argv[2]) if len(argv) == 3 else 20.0
    except ValueError:
        print(f"atspi_check: not a number of seconds: {argv[2]}", file=sys.stderr)
        return 2
    deadline = time.monotonic() + seconds
    app, board = find_board(program)
    while board is None and time.monotonic() < deadline:
        time.sleep(0.5)
        app, board = find_board(program)
    if board is None:
        print(f"atspi_check: {program}: no board found on the accessibility bus", file=sys.stderr)
        return 1
    print(f"{program}: board \"{board.name}\": {board.description}")
    unnamed = 0
    for i in range(board.childCount):
        cell = board.getChildAtIndex(i)
        name = cell.name if cell is not None else ""
        unnamed += 0 if name else 1
        print(f"  {name}")
    if unnamed:
        print(f"atspi_check: {program}: {unnamed} cells have no name", file=sys.stderr)
        return 1
    blanks = unnamed_blanks(app)
    for role, where in blanks:
        print(f"atspi_check: {program}: a {role} without a name, in {where}", file=sys.stderr)
    return 1 if blanks else 0


def path_of(node):
    """Where a node is: its ancestors' roles and names, the window first."""
    steps = []
    parent = node.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION and len(steps) < 8:
        steps.append(f"{parent.getRoleName()} \"{parent.name}\"" if parent.name else parent.getRoleName())
        parent = parent.parent
    return " > ".join(reversed(steps)) or "?"


def unnamed_blanks(app):
    """The fillers and scroll bars on show that have no name, each with its parent's name."""
    found = []
    for node in walk(app):
        try:
            role = node.getRole()
            if role not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_BAR) or node.name:
                continue
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            found.append((node.getRoleName(), path_of(node)))
        except Exception:
            continue
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv))
