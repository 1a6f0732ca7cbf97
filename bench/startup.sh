#!/usr/bin/env bash
# Whole-process time of one question against a static C program that makes the
# same system calls, and peak memory.
# Usage: bench/startup.sh [path/to/norvale]   (needs gcc, hyperfine and /usr/bin/time)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
norvale=${1:-$root/build/release/norvale}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gcc -O2 -static "$root/bench/startup_baseline.c" -o "$work/baseline"
printf 'cos 60\n' > "$work/input"

# Empty standard input, no shell: start-up and the message path alone.
hyperfine -N --warmup 100 --runs 3000 -n baseline "$work/baseline" -n norvale "$norvale"

# "cos 60" needs a redirection, so a shell loop runs 300 questions per sample;
# the shell's fork and exec are in both figures.
loop() { echo "for i in \$(seq 300); do $1 < $work/input > /dev/null; done"; }
hyperfine --warmup 2 --runs 15 -n baseline "$(loop "$work/baseline")" -n norvale "$(loop "$norvale")"

for program in "$work/baseline" "$norvale"; do
  /usr/bin/time -v "$program" < "$work/input" 2>&1 >/dev/null | grep 'Maximum resident'
done
