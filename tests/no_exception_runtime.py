#!/usr/bin/env python3
"""Fails when a program holds or refers to the C++ exception runtime, or to
the type information exceptions and dynamic_cast match by.

A program built without exceptions still carries that runtime when anything
it links can throw (operator new, a container's growth, a guarded static, a
string_view's substr): __cxa_allocate_exception, __cxa_throw, and
libstdc++'s emergency pool for exceptions, allocated at start-up. A
statically linked program holds what it uses, so its symbol table shows each
of them, defined or referred to; a stripped one has none, and its link map
is read instead, where any of them is named once the link pulled it in.
The program asks no object for its type, so it holds no type information
either: neither a class's (_ZTI, and its name, _ZTS) nor the runtime's
classes that describe them (__cxxabiv1's).

Usage: no_exception_runtime.py --nm NM PROGRAM
       no_exception_runtime.py --map MAP
"""
import argparse
import re
import sys

from nm_checks import listed_names, refused, verdict

# The runtime's entry points (with the leading underscore of a target whose
# C names take one), and the emergency pool: the pool object itself (GCC 12)
# and the function that frees it at exit (GCC 13 on); then type information.
RUNTIME = re.compile(r"(?<!\w)_?(?:__cxa_throw|__cxa_allocate_exception|_ZN9__gnu_cxx9__freeresEv)(?!\w)"
                     r"|emergency_pool"
                     r"|(?<!\w)_?_ZT[IS]\w|_ZTVN10__cxxabiv1")


def map_lines(path):
    with open(path, encoding="utf-8", errors="replace") as lines:
        return [line.strip() for line in lines]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm")
    parser.add_argument("--map")
    parser.add_argument("program", nargs="?")
    options = parser.parse_args()
    if options.map:
        subject, entries = options.map, map_lines(options.map)
    else:
        subject, entries = options.program, listed_names(options.nm, options.program)
    if not entries:
        return refused(f"{subject} names no symbol: nothing to check")
    found = sorted({entry for entry in entries if RUNTIME.search(entry)})
    return verdict([f"{subject}: {entry}" for entry in found],
                   "the exception runtime or type information is linked, entries that name it",
                   f"{subject}: none of its {len(entries)} entries names the exception runtime or type information")


if __name__ == "__main__":
    sys.exit(main())
