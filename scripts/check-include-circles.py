#!/usr/bin/env python3
"""Fails when the files of a source folder include each other in a circle.

Usage: check-include-circles.py FOLDER

Every `#include "X.h"` in a .h or .cpp file under FOLDER that names a header under FOLDER (found by
its file name, as the include directories do) is an edge from the file's unit (its name without the
extension: X.h and X.cpp are one unit) to the header's unit. A circle among the units is printed and
the exit status is 1.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units(folder):
    headers, files = {}, []
    for root, _, names in os.walk(folder):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(root, name)
                files.append(path)
                if name.endswith(".h"):
                    headers.setdefault(name, []).append(path)
    return headers, files


def unit_of(path):
    return os.path.splitext(path)[0]


def graph(folder):
    headers, files = units(folder)
    edges = {}
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        here = unit_of(path)
        edges.setdefault(here, set())
        for included in INCLUDE.findall(text):
            for target in headers.get(os.path.basename(included), []):
                if unit_of(target) != here:
                    edges[here].add(unit_of(target))
    return edges


def find_circle(edges):
    state, stack = {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                circle = visit(nxt)
                if circle:
                    return circle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            circle = visit(node)
            if circle:
                return circle
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    circle = find_circle(graph(folder))
    if circle:
        names = [os.path.relpath(u, folder) for u in circle]
        print("include circle: " + " -> ".join(names))
        return 1
    print("no include circle under " + folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
