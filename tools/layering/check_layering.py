#!/usr/bin/env python3
"""Checks the layering of src/: no cycle between libraries (by their links) or between folders (by
their includes), no subsystem that includes src/app, and no third-party library header outside
src/platform. Prints each fault with the file (and line) that makes it; exits 1 when there is one.

usage: check_layering.py SOURCE_ROOT TARGETS_FILE
TARGETS_FILE is written by the build: one line a library, "name<TAB>source folder<TAB>links;...".
"""
import os
import re
import sys

# Headers of the libraries that only their adapters in src/platform/<library>/ may include.
LIBRARY_HEADERS = re.compile(
    r"^(Q[A-Za-z0-9]*(/|$|\.h)|curl/|openssl/|opencv2/|assimp/|zip\.h|zipconf\.h|stb_|sqlite3\.h|"
    r"spdlog/|libpq-fe\.h|sodium|httplib\.h|GL/|GLES|EGL/)")
# Folders that may include the app shell: the shell itself and the program that wires it.
MAY_INCLUDE_APP = ("app", "runner", "main.cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(relative):
    """The unit a file belongs to: src/platform/<adapter>, else its first folder under src/."""
    parts = relative.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0] if len(parts) > 1 else relative


def source_files(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(root, name)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def find_cycle(graph):
    """One cycle of the directed graph as a list of nodes, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check_includes(src):
    faults = []
    folder_graph = {}
    evidence = {}
    for relative, path in source_files(src):
        unit = folder_of(relative)
        with open(path, encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, header = match.groups()
                where = f"src/{relative}:{number}"
                if bracket == "<" and LIBRARY_HEADERS.match(header) and not relative.startswith("platform/"):
                    faults.append(f"{where}: library header <{header}> outside src/platform")
                if bracket != '"':
                    continue
                if header.startswith("app/") and not relative.startswith(MAY_INCLUDE_APP):
                    faults.append(f"{where}: {unit} includes the app shell ({header})")
                target = folder_of(header)
                if os.path.exists(os.path.join(src, header)) and target != unit:
                    folder_graph.setdefault(unit, set()).add(target)
                    evidence.setdefault((unit, target), where)
    cycle = find_cycle(folder_graph)
    if cycle:
        steps = [f"{a} -> {b} ({evidence[(a, b)]})" for a, b in zip(cycle, cycle[1:])]
        faults.append("include cycle between folders: " + "; ".join(steps))
    return faults


def check_targets(targets_file, source_root):
    faults = []
    graph = {}
    folders = {}
    with open(targets_file, encoding="utf-8") as handle:
        for line in handle:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 2:
                continue
            name, folder = fields[0], fields[1]
            links = fields[2].split(";") if len(fields) > 2 and fields[2] else []
            graph[name] = {link for link in links if link.startswith("vilmora_")}
            folders[name] = os.path.relpath(folder, source_root).replace(os.sep, "/")
    for name in graph:
        graph[name] &= set(graph)
    cycle = find_cycle(graph)
    if cycle:
        faults.append("link cycle between libraries: " + " -> ".join(cycle))
    for name, links in sorted(graph.items()):
        folder = folders[name]
        inside_src = folder.startswith("src/")
        if inside_src and "vilmora_app" in links and not folder.startswith(("src/app", "src/runner")):
            faults.append(f"{folder}/CMakeLists.txt: {name} links vilmora_app")
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source_root, targets_file = argv[1], argv[2]
    faults = check_includes(os.path.join(source_root, "src")) + check_targets(targets_file, source_root)
    for fault in faults:
        print(fault)
    if not faults:
        print("layering: no cycle, no include of src/app from a subsystem, no library header outside src/platform")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
