#!/usr/bin/env python3
"""Prints the include knots of the game code: groups of units that include each other in a cycle.

A unit is a header together with its source file (same path, different extension). An include
edge runs from the unit whose file writes the #include to the unit of the included file. Every
strongly connected component with more than one unit is a knot: changing any unit in it can
force changes in all the others.

Usage: tools/deps/include_knots.py [FOLDER ...]   (default: game)
       --max N   exit 1 when a knot has more than N units (for use as a check)
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
EXTENSIONS = (".hpp", ".cpp", ".h", ".cc")


def unit_of(path):
    return os.path.splitext(path)[0]


def read_graph(root, folders):
    edges = {}
    for folder in folders:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith(EXTENSIONS):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                unit = unit_of(path)
                edges.setdefault(unit, set())
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if m:
                            target = unit_of(m.group(1))
                            if target != unit:
                                edges[unit].add(target)
    # Only edges between scanned units can close a cycle.
    return {u: {t for t in ts if t in edges} for u, ts in edges.items()}


def strongly_connected(edges):
    """Tarjan's algorithm, iterative so deep include chains cannot overflow the stack."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                found.append(sorted(group))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="*", default=["game"])
    parser.add_argument("--max", type=int, default=None)
    args = parser.parse_args()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    knots = [g for g in strongly_connected(read_graph(root, args.folders)) if len(g) > 1]
    knots.sort(key=len, reverse=True)
    for knot in knots:
        print(f"knot of {len(knot)} units:")
        for unit in knot:
            print("  " + unit)
    if not knots:
        print("no include knots")
    largest = len(knots[0]) if knots else 0
    if args.max is not None and largest > args.max:
        print(f"largest knot has {largest} units, more than {args.max}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
