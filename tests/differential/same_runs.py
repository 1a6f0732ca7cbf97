#!/usr/bin/env python3
"""Whole runs of another build of norvale against the x86-64 Linux build, byte for byte.

Each input is given to both programs twice, from a regular file and through a
pipe, and each pair of runs must print the same bytes, leave the same unread
rest in standard input and exit with the same status (0). The inputs are a
table of interesting cases and the generated ones in a directory (written by
whole_inputs). The reference build is proved by the oracles; this shows that
the other build (norvale.exe under wine, another architecture under qemu)
equals it.
"""

import argparse
import concurrent.futures
import os
import pathlib
import subprocess
import sys
import tempfile
import threading

TABLE = [
    b"cos 60\n", b"  sin\n\n45\n", b"tng 1e2", b"ctng 0x1p-2", b"cos 1.5p3", b"cos 1.5P3",
    b"cos 1_000", b"cos inf", b"cos infinity", b"cos nan", b"cos -Inf", b"cos +nan", b"cos abc",
    b"cos 12abc", b"cos na5", b"cos", b"", b" \r\n\t\n", b"cos 1e400", b"cos 1p2000", b"cos 1p",
    b"cos 0x10", b"cos 0b101", b"cos 1.2.3", b"cos 1e2p3", b"cos\r\n60\r\n", b"cos\xc2\xa060",
    b"cos\xa060", b"\xef\xbb\xbfcos 60", b"COS 60", b"cos 60 tng 45", b"tng 90", b"ctng 0",
    b"ctng -0", b"sin 1000", b"tng -inf", b"sin 3", b"ctng 1", b"cos 7\xe2\x82A rest",
    b"\xe3\x80\x80sin\xe2\x80\xa8-30\xe2\x80\xa9z", b"\xd0\xba\xd0\xbe\xd1\x81 60",
    b"cos 2.5000000000000001p-1074", b"cos 1p9223372036854775807", b"cos 1p9223372036854775808",
    b"cos 0x1.fffffffffffff8p0", b"cos 1.7976931348623159e308", b"cos 4.9e-324",
    # Across the first blocks of a file and a pipe.
    b"cos" + b" " * 65533 + b"60 rest", b"cos" + b" " * 131069 + b"60\xe2\x80\xa8rest",
    b"cos " + b"7" * (1 << 20) + b" rest", b"sin 0." + b"0" * 100000 + b"1e100000 x",
    b"w" * (1 << 20) + b" 60", b"cos" + b"\xe3\x80\x80" * 50000 + b"60 rest",
    # Digits in groups, hexadecimal digits of every range and zeros in groups, in bulk.
    b"cos 1" + b"_000" * 30000 + b"e-90000 rest", b"cos 0x" + b"7a_F0_" * 6000 + b"1p-95994 rest",
    b"sin 0.0_" + b"000_" * 30000 + b"1e90000 x",
]


def run(command, data, through_pipe):
    """Runs command on data as standard input; returns (output, unread rest, status)."""
    if through_pipe:
        read_end, write_end = os.pipe()

        def feed():
            with os.fdopen(write_end, "wb") as pipe:
                try:
                    pipe.write(data)
                except BrokenPipeError:
                    pass

        writer = threading.Thread(target=feed)
        writer.start()
        stdin = read_end
    else:
        file = tempfile.TemporaryFile()
        file.write(data)
        file.flush()
        os.lseek(file.fileno(), 0, os.SEEK_SET)
        stdin = file.fileno()
    result = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=600)
    rest = b""
    while chunk := os.read(stdin, 1 << 16):
        rest += chunk
    if through_pipe:
        writer.join()
        os.close(read_end)
    else:
        file.close()
    return result.stdout, rest, result.returncode


def shown(value):
    """An output or a status, shortened for a message."""
    return repr(value[:200]) if isinstance(value, bytes) else str(value)


def compare(name, data, reference, candidate):
    """The mismatches of one input, as lines."""
    problems = []
    for through_pipe in (False, True):
        how = "pipe" if through_pipe else "file"
        expected = run([reference], data, through_pipe)
        got = run(candidate, data, through_pipe)
        for label, a, b in zip(("output", "unread rest", "exit status"), expected, got):
            if a != b:
                problems.append(f"{name} ({how}): {label} differs: reference {shown(a)}, other {shown(b)}")
        if expected[2] != 0:
            problems.append(f"{name} ({how}): exit status {expected[2]}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--reference", required=True, help="the x86-64 Linux norvale")
    parser.add_argument("--other", required=True, nargs="+", help="the other norvale, after its emulator if any")
    parser.add_argument("--inputs", help="a directory of generated inputs")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    cases = [(f"table {i}", data) for i, data in enumerate(TABLE)]
    if args.inputs:
        cases += [(path.name, path.read_bytes()) for path in sorted(pathlib.Path(args.inputs).iterdir())]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda case: compare(case[0], case[1], args.reference, args.other), cases))
    problems = [line for lines in results for line in lines]
    for line in problems[:50]:
        print(line)
    print(f"{len(cases)} inputs, each from a file and through a pipe: {len(problems)} mismatches")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
