#!/usr/bin/env bash
# Whole runs on long input against cat of the same bytes, from a regular file
# and through a pipe: the mean wall time of each from hyperfine, their ratio,
# and norvale's peak resident memory from /usr/bin/time -v. Each input is
# "cos " and one number token, 1 MiB, 64 MiB or 2^30 characters in all (the
# most that one reading takes), then " rest".
# Usage: bench/large_inputs.sh [path/to/norvale]
# Needs hyperfine, /usr/bin/time and python3, and 1.1 GiB in $TMPDIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
norvale=${1:-$root/build/release/norvale}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input="$work/input"

mean() {  # seconds, of the command at index $1 in hyperfine's export
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["mean"])' \
    "$work/times.json" "$1"
}

peak_kib() {  # of norvale, reading the input from a file or through a pipe
  if [ "$1" = file ]; then
    /usr/bin/time -v "$norvale" <"$input" 2>&1 >/dev/null
  else
    cat "$input" | /usr/bin/time -v "$norvale" 2>&1 >/dev/null
  fi | awk '/Maximum resident set size/ {print $6}'
}

echo "Machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), Linux $(uname -r)"
echo
echo "| input | from | norvale | cat | ratio | norvale peak memory |"
echo "|---|---|---|---|---|---|"
for entry in "1 MiB:$((1 << 20)):30" "64 MiB:$((1 << 26)):20" "2^30 characters:$((1 << 30)):5"; do
  IFS=: read -r label size runs <<<"$entry"
  { printf 'cos '; head -c $((size - 4)) /dev/zero | tr '\0' '7'; printf ' rest\n'; } >"$input"
  for from in file pipe; do
    if [ "$from" = file ]; then
      commands=("$norvale < $input > /dev/null" "cat $input > /dev/null")
    else
      commands=("cat $input | $norvale > /dev/null" "cat $input | cat > /dev/null")
    fi
    hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/times.json" "${commands[@]}" >&2
    python3 -c 'import sys
label, source, ours, theirs, kib = sys.argv[1:]
print(f"| {label} | {source} | {float(ours):.4f} s | {float(theirs):.4f} s | {float(ours) / float(theirs):.2f}"
      f" | {int(kib) / 1024:.1f} MiB |")' "$label" "$from" "$(mean 0)" "$(mean 1)" "$(peak_kib "$from")"
  done
done
