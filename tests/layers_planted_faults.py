#!/usr/bin/env python3
"""Shows that the layers' check refuses a tree with an include planted in it.

usage: layers_planted_faults.py SOURCE_ROOT

Each case copies the program's folders, adds one include to one file, as a
careless edit would, and the check must report it. A case whose file or
header does not exist in the tree fails too, so that no case passes by
including what is not there.
"""

import pathlib
import shutil
import sys
import tempfile

import layers

# file, the header it is made to include
CASES = [
    ("console/print_line.cpp", "dialogue/run_calculation.h"),  # console's top under the dialogue
    ("calculation/angle.cpp", "dialogue/run_calculation.h"),
    ("console/scan_input.cpp", "calculation/angle.h"),  # console under the calculations
    ("console/numbers/render_number.cpp", "console/print_line.h"),  # a layer under console/ itself
    ("console/memory/heap.cpp", "console/text/utf8.h"),
    ("console/text/utf8.cpp", "console/numbers/render_number.h"),
    ("console/numbers/render_number.cpp", "console/streams/byte_source.h"),  # siblings
    ("console/streams/peeking_source.cpp", "console/reading/char_reader.h"),
    ("dialogue/main.cpp", "tests/support/stdout_capture.h"),  # outside the program
]
# A folder of console/ that the layers do not place.
NEW_FOLDER_FILE = "console/history/recall.cpp"


def copy_of_program(source_root, folder):
    for top in layers.TOP_FOLDERS:
        shutil.copytree(source_root / top, folder / top)


def planted(copy, file, header):
    path = copy / file
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    path.write_text("".join(lines[:1] + [f'#include "{header}"\n'] + lines[1:]), encoding="utf-8")


def accepted_cases(source_root):
    for file, header in CASES:
        for needed in (file, header):
            if not (source_root / needed).is_file():
                raise SystemExit(f"{needed} is not in {source_root}: the case plants nothing")
        with tempfile.TemporaryDirectory() as folder:
            copy = pathlib.Path(folder)
            copy_of_program(source_root, copy)
            planted(copy, file, header)
            if not any(header in finding for finding in layers.reaching_up(copy)):
                yield f"{file} including {header}"
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder)
        copy_of_program(source_root, copy)
        (copy / NEW_FOLDER_FILE).parent.mkdir()
        (copy / NEW_FOLDER_FILE).write_text('#include "console/memory/heap.h"\n', encoding="utf-8")
        if not layers.reaching_up(copy):
            yield f"a new folder, {NEW_FOLDER_FILE}"


def main(source_root):
    accepted = list(accepted_cases(pathlib.Path(source_root)))
    for case in accepted:
        print(f"accepted with a fault planted: {case}")
    if accepted:
        return 1
    print(f"all {len(CASES) + 1} planted faults refused")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
