#!/usr/bin/env python3
"""Prints every object of rupora's accessibility tree (AT-SPI) with the role "frame" that is not a window
itself: Orca takes what lies inside such an object for another window and stays silent on it. Prints
"no frame between a window and its controls" when there is none. Run on the program's D-Bus session."""
import sys

import pyatspi


def walk(obj, depth, path, found):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        role = child.getRoleName()
        where = path + [f"{role} '{child.name}'"]
        if depth > 0 and role == "frame":
            found.append(" > ".join(where))
        if depth < 40:
            walk(child, depth + 1, where, found)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    apps = [a for a in apps if a is not None and a.name == "rupora"]
    if not apps:
        print("rupora is not on the accessibility bus")
        return 1
    found = []
    for window in [apps[0].getChildAtIndex(i) for i in range(apps[0].childCount)]:
        if window is not None:
            walk(window, 1, [f"{window.getRoleName()} '{window.name}'"], found)
    for line in found:
        print("frame inside a window:", line)
    if not found:
        print("no frame between a window and its controls")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
