#!/usr/bin/env python3
"""Measures the mutual-dependency cycles between the classes under src/.

A class is one header/source pair (Foo.h and Foo.cpp in one folder count once,
named by the base name). Class A depends on class B when A's header or source
includes B's header. Classes that reach each other form a cycle (a strongly
connected component of more than one class); such a tangle can only be built,
tested and understood as one piece.

Run from anywhere:
  python3 scripts/class-cycles.py [--top N] [--max-classes N] [--max-cycle N]
The first line is the figure; the largest cycles and their members follow.
--max-classes N (or --max N) exits with 1 when more than N classes sit in
cycles, --max-cycle N when a cycle holds more than N (scripts/test.sh sets
the ceiling).
"""

import argparse
import os
import re
import signal
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def layers():
    with open(os.path.join(ROOT, "cmake", "layers.txt")) as f:
        return [l.strip() for l in f if re.match(r"[a-z]", l)]


def include_roots():
    # rt's headers are spelled "rt/..."; every other layer's from inside its folder.
    return [SRC if name == "rt" else os.path.join(SRC, name) for name in layers()]


def classes():
    """Maps each class (its path under src/ without the extension) to its files."""
    found = {}
    for folder, _, files in os.walk(SRC):
        for name in files:
            stem, ext = os.path.splitext(name)
            if ext in (".h", ".cpp"):
                key = os.path.relpath(os.path.join(folder, stem), SRC)
                found.setdefault(key, []).append(os.path.join(folder, name))
    return found


def resolve(include, including_file, roots):
    for base in [os.path.dirname(including_file)] + roots:
        path = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(path):
            return os.path.relpath(os.path.splitext(path)[0], SRC)
    return None  # a system or third-party header


def graph(found):
    roots = include_roots()
    edges = {key: set() for key in found}
    for key, files in found.items():
        for path in files:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for include in INCLUDE.findall(text):
                if not include.endswith(".h"):
                    continue
                target = resolve(include, path, roots)
                if target in edges and target != key:
                    edges[key].add(target)
    return edges


def components(edges):
    """Tarjan's strongly connected components, without recursion."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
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
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                result.append(sorted(members))
    return result


def main():
    if hasattr(signal, "SIGPIPE"):
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet under `| head`
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--top", type=int, default=10,
                        help="how many of the largest cycles to list (default 10)")
    parser.add_argument("--max-classes", "--max", type=int, default=None, dest="max_classes",
                        help="exit 1 when more than this many classes are in cycles")
    parser.add_argument("--max-cycle", type=int, default=None,
                        help="exit 1 when a cycle holds more than this many classes")
    args = parser.parse_args()

    found = classes()
    edges = graph(found)
    cycles = [c for c in components(edges) if len(c) > 1]
    cycles.sort(key=lambda c: (-len(c), c))
    tangled = sum(len(c) for c in cycles)

    print(f"class cycles: {tangled} of {len(found)} classes in {len(cycles)} cycles")
    for number, members in enumerate(cycles[: args.top], 1):
        folders = sorted({os.path.dirname(m) for m in members})
        print(f"\n#{number}: {len(members)} classes in {', '.join(folders)}")
        for member in members:
            inside = sorted(os.path.basename(t) for t in edges[member] if t in members)
            print(f"  {os.path.basename(member)} ({member}) -> {', '.join(inside)}")
    if len(cycles) > args.top:
        rest = cycles[args.top:]
        sizes = ", ".join(str(len(c)) for c in rest)
        print(f"\n{len(rest)} smaller cycles of sizes {sizes}")

    status = 0
    if args.max_classes is not None and tangled > args.max_classes:
        print(f"class-cycles: {tangled} classes in cycles, more than {args.max_classes}",
              file=sys.stderr)
        status = 1
    largest = len(cycles[0]) if cycles else 0
    if args.max_cycle is not None and largest > args.max_cycle:
        print(f"class-cycles: the largest cycle holds {largest} classes, more than {args.max_cycle}",
              file=sys.stderr)
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
