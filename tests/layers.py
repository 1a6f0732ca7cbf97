#!/usr/bin/env python3
"""Fails when a file of the program includes a header of a folder above it.

From the bottom: console/memory/ (the heap that fails with nullptr),
console/text/ (the blank set, UTF-8, the runs), console/numbers/ (text to
double and back, no I/O) and console/streams/ (the platforms' byte sources)
beside it, console/reading/ (the character reader and the grammar), then
console/ itself (PrintLine and ScanInput), calculation/ and, at the top,
dialogue/. Nothing of the program includes from outside these folders
(tests/, fuzz/, bench/).

Usage: layers.py SOURCE_ROOT
"""
import pathlib
import re
import sys

TOP_FOLDERS = ("console", "calculation", "dialogue")
# Each folder and the folders it may include from. A file or a header
# belongs to the deepest folder named here that holds it.
MAY_INCLUDE = {
    "console/memory": {"console/memory"},
    "console/text": {"console/memory", "console/text"},
    "console/numbers": {"console/memory", "console/text", "console/numbers"},
    "console/streams": {"console/memory", "console/text", "console/streams"},
    "console/reading": {"console/memory", "console/text", "console/numbers", "console/streams",
                        "console/reading"},
}
MAY_INCLUDE["console"] = set(MAY_INCLUDE) | {"console"}
MAY_INCLUDE["calculation"] = MAY_INCLUDE["console"] | {"calculation"}
MAY_INCLUDE["dialogue"] = MAY_INCLUDE["calculation"] | {"dialogue"}
# The program's own headers are included in quotes, by their path from the
# source root; libraries and the system's in angle brackets.
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """The deepest folder of MAY_INCLUDE that holds path, or None."""
    holding = [folder for folder in MAY_INCLUDE if path.startswith(folder + "/")]
    return max(holding, key=len, default=None)


def sources(root):
    return sorted(path for folder in TOP_FOLDERS for path in (root / folder).rglob("*")
                  if path.suffix in (".h", ".cpp"))


def unplaced_folders(root):
    """Folders of console/ that have no place among the layers."""
    folders = sorted(f"console/{path.name}" for path in (root / "console").iterdir() if path.is_dir())
    return [f"{folder}/ has no place among the layers" for folder in folders if folder not in MAY_INCLUDE]


def reaching_up(root):
    """Each include of the program's tree from a folder above the includer's."""
    found = unplaced_folders(root)
    for path in sources(root):
        name = path.relative_to(root).as_posix()
        allowed = MAY_INCLUDE[folder_of(name)]
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if folder_of(included) not in allowed:
                found.append(f"{name} includes {included}")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    if not sources(root):
        print(f"{root} holds no source of the program: nothing to check")
        return 1
    found = reaching_up(root)
    for line in found:
        print(line)
    if found:
        return 1
    print(f"no file of {', '.join(TOP_FOLDERS)} includes from a folder above its own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
