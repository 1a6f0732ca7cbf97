#!/usr/bin/env python3
"""Fails when a folder of console/ includes a header of a folder above it.

From the bottom: memory/ (the heap that fails with nullptr), text/ (the
blank set, UTF-8, the runs), numbers/ (text to double and back, no I/O),
streams/ (the platforms' byte sources), reading/ (the character reader and
the grammar); console/ itself, calculation/ and dialogue/ use them all.

Usage: layers.py SOURCE_ROOT
"""
import pathlib
import re
import sys

# Each folder and the folders of console/ it may include from.
MAY_INCLUDE = {
    "memory": {"memory"},
    "text": {"memory", "text"},
    "numbers": {"memory", "text", "numbers"},
    "streams": {"memory", "text", "streams"},
    "reading": {"memory", "text", "numbers", "streams", "reading"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"console/([a-z_]+)/', re.MULTILINE)


def main():
    console = pathlib.Path(sys.argv[1]) / "console"
    reaching = []
    for path in sorted(console.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(console).parts[0]
        if folder not in MAY_INCLUDE:
            continue
        for included in INCLUDE.findall(path.read_text()):
            if included not in MAY_INCLUDE[folder]:
                reaching.append(f"{path.relative_to(console.parent)} includes console/{included}/")
    for line in reaching:
        print(line)
    if reaching:
        return 1
    print(f"no folder of console/ includes one above it ({', '.join(MAY_INCLUDE)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
