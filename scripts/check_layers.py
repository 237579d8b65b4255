#!/usr/bin/env python3
"""Fails when a file under the source folder includes a folder above its own.

The folders of src/, top to bottom; folders on one line may use each other,
and render/ and effects/ read platform/ alone. Prints FILE:LINE includes FOLDER/... for
every include that points up, and exits 1 if there is one.

usage: check_layers.py SRC_DIR
"""

import os
import re
import sys

LAYERS = [
    ["render"],
    ["content"],
    ["hub"],
    ["ui"],
    ["city"],
    ["services"],
    ["effects"],
    ["core"],
    ["tables"],
    ["platform"],
]
# What each folder may include besides itself and the folders below it.
ONLY = {"render": {"render", "platform"}, "effects": {"effects", "platform"}}

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"/]+)/')


def rank_of(folder):
    for depth, line in enumerate(LAYERS):
        if folder in line:
            return len(LAYERS) - depth
    return None


def allowed(own, included):
    if own in ONLY:
        return included in ONLY[own]
    return rank_of(included) <= rank_of(own)


def reason(own, included):
    if own in ONLY:
        return f"{own}/ reads {' and '.join(sorted(ONLY[own] - {own}))}/ only"
    return f"{included}/ sits above {own}/"


def problems(src):
    """Every upward include under src, as printable lines."""
    found = []
    top = os.path.dirname(os.path.abspath(src))
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if rank_of(folder) is None:
            found.append(f"{os.path.relpath(path, top)}: a folder in no layer")
            continue
        for root, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                file = os.path.join(root, name)
                with open(file, encoding="utf-8") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match or rank_of(match.group(1)) is None:
                            continue
                        included = match.group(1)
                        if not allowed(folder, included):
                            header = line.split('"')[1]
                            found.append(f"{os.path.relpath(file, top)}:{number} includes "
                                         f"{header} ({reason(folder, included)})")
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = problems(argv[1])
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
