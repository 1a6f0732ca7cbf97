#!/usr/bin/env bash
# Counts the instructions a program built for another processor executes on
# each input, under qemu-user: what stands in for its speed where no such
# processor is at hand (time under qemu is no guide: qemu emulates vector
# instructions at a cost of its own). qemu logs each translated block with
# its instructions and each execution of a block (chaining off, so that
# every one is logged); the count is the sum over executions. Prints the
# instructions, and per byte of input after those of a one-line question.
# Usage: bench/emulated_instructions.sh QEMU PROGRAM INPUT...
#   e.g. bench/emulated_instructions.sh qemu-aarch64 build/arm64/norvale input
# Inputs of a few hundred KiB keep the log to some tens of MiB.
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,11p' "$0" >&2; exit 2; }
qemu=$1
program=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

executed() {  # instructions the program executes reading the file $1
  # Returned by hand: a command substitution runs this without set -e, and a
  # program that failed would still get a count.
  "$qemu" -d in_asm,exec,nochain -D "$work/log" "$program" <"$1" >/dev/null || return
  python3 - "$work/log" <<'PY'
import re, sys
size_of = {}  # instructions of each translated block, by its guest address
block = None
executed = 0
for line in open(sys.argv[1], errors="replace"):
    if line.startswith("IN:"):
        block = None
    elif (instruction := re.match(r"0x([0-9a-f]+):\s", line)):
        if block is None:  # the block's first instruction; a block translated again is counted anew
            block = int(instruction.group(1), 16)
            size_of[block] = 0
        size_of[block] += 1
    elif line.startswith("Trace"):
        executed += size_of.get(int(re.search(r"\[[0-9a-f]+/([0-9a-f]+)/", line).group(1), 16), 0)
print(executed)
PY
}

printf 'cos 60\n' >"$work/question"
floor=$(executed "$work/question")
echo "a one-line question: $floor instructions"
for input in "$@"; do
  count=$(executed "$input")
  python3 -c 'import sys
name, count, floor, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
print(f"{name}: {count} instructions, {(count - floor) / size:.2f} a byte")' "$input" "$count" "$floor" "$(stat -c %s "$input")"
done
