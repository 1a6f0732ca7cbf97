#!/usr/bin/env python3
"""Shows that the example check refuses documents with a fault planted in them.

usage: planted_faults.py PROGRAM DOCUMENT... [--pages PAGE...]

Each case edits one line of a real document, as a careless edit would, and the
check must report a problem it does not report for the document as it stands.
A case whose text does not stand in the document exactly once fails too, so
that no case passes by editing nothing.
"""

import os
import sys
import tempfile

import check_examples

# document, text as it stands, the same text with the fault
CASES = [
    ("README.md", "0.49999999999999994", "0.49999999999999995"),  # a wrong digit
    ("norvale.1", "\nbc rest\n", "\nabc rest\n"),  # a wrong unread rest
    ("norvale.1", "NaN\n rest", "NaN\nrest"),  # the blank left after inf
    ("performance.md", "about 7 s |", "about READTIME s |"),  # a placeholder figure
    ("README.md", '$ echo "ctng 0" | norvale | sed -n 6p', '$ echo "ctng 0" | norvale | sed -n 5p'),
    ("norvale.1", "6p\n+Inf", "6p\n-Inf"),
    ("norvale.1", "degree: \\&", "degree:"),  # the blank that ends the prompt
    ("norvale.1", "The second line ends with a blank.", "The second line ends with a blank. TODO"),
    ("README.txt", "echo tan 45", "echo tng 45"),
    ("README.txt", "\n    cos 60\n", "\n    cos 30\n"),  # the typed question
    ("README.txt", 'PS> "ctng 0"', 'PS> Write-Output "ctng 0"'),  # a form the check does not know
]


def problems_of(text, name, program, folder):
    """The problems the check reports for text as the document called name."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as document:
        document.write(text)
    return {problem.replace(folder, "") for problem in check_examples.document_problems(path, program)}


def refused(path, program, shown, planted, folder):
    """Whether the check finds a new problem in path with planted in place of shown."""
    with open(path, encoding="utf-8") as document:
        text = document.read()
    name = os.path.basename(path)
    if text.count(shown) != 1:
        raise SystemExit(f"{name}: {shown!r} stands {text.count(shown)} times, not once")
    as_it_stands = problems_of(text, name, program, folder)
    return bool(problems_of(text.replace(shown, planted), name, program, folder) - as_it_stands)


def main(arguments):
    documents, pages = check_examples.split_pages(arguments[1:])
    program, documents = arguments[0], {os.path.basename(path): path for path in documents + pages}
    with tempfile.TemporaryDirectory() as folder:
        program = check_examples.bind_norvale(program, folder)
        accepted = [(name, planted) for name, shown, planted in CASES
                    if not refused(documents[name], program, shown, planted, folder)]
    for name, planted in accepted:
        print(f"{name}: accepted with a fault planted: {planted!r}")
    return 1 if accepted else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
