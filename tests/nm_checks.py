"""What the checks that read objects and programs with nm share: the names
nm lists, and the verdict on what they found.

A check given nothing to read refuses to pass: a file that names no symbol
is not the file meant, and would pass any check of what it holds.
"""
import subprocess


def listed_names(nm, path, *options):
    """The names nm lists for path with options, one a symbol: the last field
    of each line, less the lines that name an archive's member."""
    listing = subprocess.run([nm, *options, path], check=True, capture_output=True, text=True).stdout
    return [line.split()[-1] for line in listing.splitlines() if line.strip() and not line.endswith(":")]


def refused(reason):
    """Fails the check for what it was given, which can show nothing."""
    print(reason)
    return 1


def verdict(findings, kind, clean):
    """Prints each finding and fails with their count, named by kind; or
    passes, saying clean."""
    for finding in findings:
        print(finding)
    if findings:
        print(f"{kind}: {len(findings)}")
        return 1
    print(clean)
    return 0
