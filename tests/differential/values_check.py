#!/usr/bin/env python3
"""Checks whole answers against mpmath, bulk questions through question_driver.

For each generated angle the four questions cos, sin, tng and ctng are asked.
Each answer's degree line, radian line, label line and value line must be the
text that follows from the rules: the radian value is the one rounded product
of the degrees and the double nearest to pi/180, each function value is the
exact value (mpmath, 320 bits or more) rounded to the nearest double, ties to
even, subnormals included, and ctng is 1 / (the correctly rounded tangent).
Numbers are laid out from Python's own shortest digits (repr).

usage: values_check.py [EMULATOR] DRIVER [--seed S] [--count N | --share D]
"""

import argparse
import decimal
import math
import random
import struct
import subprocess
import sys

import mpmath

DEGREE_TO_RADIAN = float.fromhex("0x1.1df46a2529d39p-6")
NAMES = {"cos": "cosinus", "sin": "sinus", "tng": "tangens", "ctng": "cotangens"}


def layout(value):
    """The text of a double: shortest digits d1...dn and exponent X."""
    if math.isnan(value):
        return "NaN"
    if math.isinf(value):
        return "+Inf" if value > 0 else "-Inf"
    if value == 0:
        return "-0" if math.copysign(1, value) < 0 else "0"
    sign, digit_tuple, exponent = decimal.Decimal(repr(abs(value))).as_tuple()
    digits = "".join(map(str, digit_tuple)).rstrip("0")
    x = exponent + len(digit_tuple) - 1
    lead = "-" if value < 0 else ""
    if x < -4 or x >= 6:
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return f"{lead}{mantissa}e{'+' if x >= 0 else '-'}{abs(x):02d}"
    if x < 0:
        return f"{lead}0.{'0' * (-x - 1)}{digits}"
    whole = digits[: x + 1].ljust(x + 1, "0")
    rest = digits[x + 1 :]
    return f"{lead}{whole}{'.' + rest if rest else ''}"


def nearest_double(value, precision):
    """The double nearest to an mpf, ties to even, with gradual underflow;
    None when the mpf is too close to a midpoint to decide at its precision."""
    if value == 0:
        return 0.0
    sign, man, exp, bits = value._mpf_
    quantum = max(exp + bits - 1 - 52, -1074)
    shift = quantum - exp
    if shift <= 0:
        n = man << -shift
    else:
        n, rest = divmod(man, 1 << shift)
        half = 1 << (shift - 1)
        # The mpf carries a relative error of a few units in its last place.
        if abs(rest - half) <= (1 << shift) >> (precision - 60):
            return None
        if rest > half or (rest == half and n % 2 == 1):
            n += 1
    magnitude = math.ldexp(n, quantum)  # sine, cosine and tangent of a double stay far below overflow
    return -magnitude if sign else magnitude


def correctly_rounded(function, r):
    precision = 320
    while True:
        with mpmath.workprec(precision):
            result = nearest_double(function(mpmath.mpf(r)), precision)
        if result is not None:
            return result
        precision *= 2


def expected_values(r):
    if math.isnan(r) or math.isinf(r):
        return {"cos": math.nan, "sin": math.nan, "tng": math.nan, "ctng": math.nan}
    if r == 0:
        tangent = r
        values = {"cos": 1.0, "sin": r}
    else:
        tangent = correctly_rounded(mpmath.tan, r)
        values = {"cos": correctly_rounded(mpmath.cos, r), "sin": correctly_rounded(mpmath.sin, r)}
    values["tng"] = tangent
    values["ctng"] = math.copysign(math.inf, tangent) if tangent == 0 else 1.0 / tangent
    return values


def bits_to_double(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def angles(seed, count):
    """Integers, decimals, huge and tiny values, angles at and next to
    multiples of 90 degrees, random bit patterns, and the special values."""
    generate = random.Random(seed)
    yield from [0.0, -0.0, math.inf, -math.inf, math.nan, 90.0, 1e22, 5e-324, sys.float_info.max]
    kinds = [
        lambda: float(generate.randint(-10**6, 10**6)),
        lambda: float(generate.randint(-10**6, 10**6)) / 10 ** generate.randint(1, 6),
        lambda: float(90 * generate.randint(-10**7, 10**7)),
        lambda: math.nextafter(90.0 * generate.randint(-10**4, 10**4), generate.choice([-math.inf, math.inf])),
        lambda: math.ldexp(generate.random(), generate.randint(60, 1024)) * generate.choice([-1, 1]),
        lambda: math.ldexp(generate.random(), generate.randint(-1074, -30)) * generate.choice([-1, 1]),
        lambda: bits_to_double(generate.getrandbits(64)),
    ]
    for _ in range(count):
        yield generate.choice(kinds)()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver", nargs="+", help="question_driver, after its emulator where it needs one")
    parser.add_argument("--seed", type=int, default=20261216)
    parser.add_argument("--count", type=int, default=100_000)
    parser.add_argument("--share", type=int, default=1, help="run one N-th of the default count (emulated builds)")
    options = parser.parse_args()
    if options.share > 1:
        options.count = max(options.count // options.share, 1)

    questions = []
    expected = []
    for x in angles(options.seed, options.count):
        r = x * DEGREE_TO_RADIAN
        values = expected_values(r)
        for word in NAMES:
            questions.append(f"{word} {repr(x)}\n")
            expected.append([
                f"The angle degree to which you want to obtain {NAMES[word]} is: {layout(x)}",
                f"The angle radian to which you want to obtain {NAMES[word]} is: {layout(r)}",
                f"The {word} value is:",
                layout(values[word]),
            ])

    run = subprocess.run(options.driver, input="".join(questions), capture_output=True, text=True, check=True)
    lines = run.stdout.split("\n")
    failed = 0
    for number, (question, lines_expected) in enumerate(zip(questions, expected)):
        got = lines[4 * number : 4 * number + 4]
        if got != lines_expected:
            failed += 1
            if failed <= 20:
                print(f"{question.strip()}: expected {lines_expected}, got {got}")
    if len(lines) != 4 * len(questions) + 1:
        failed += 1
        print(f"expected {4 * len(questions)} lines, got {len(lines) - 1}")
    print(f"values, seed {options.seed}: {len(questions)} questions on {len(questions) // 4} angles")
    print(f"{len(questions) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
