#!/usr/bin/env bash
# Whole runs on long input of every shape against cat of the same bytes, from
# a regular file and through a pipe: the mean wall time of each from
# hyperfine, their ratio, and norvale's peak resident memory from
# /usr/bin/time -v. Each input is 64 MiB of one shape: a number token of
# decimal or hexadecimal digits, with an underscore after every digit, of
# digits in groups of three (1_000_000), or of zeros after "0." and before a 1;
# ASCII blanks; blanks U+3000, U+00A0 and U+2028 in turn; a word of ASCII,
# Cyrillic (2 bytes a character), Chinese (3), emoji (4) or malformed bytes (0xFF,
# each read as U+FFFD), of Thai (leads E0) or Japanese with its punctuation
# (E3 among E6 to E8), or mixing characters of every length, a control,
# malformed pieces and characters that begin as blanks do (U+200B, U+3001). Then "cos " and a decimal token of 1 MiB and of 2^30
# characters (the most one reading takes), and a Cyrillic word and a run of
# U+00A0 blanks of 2^30 characters, 2 GiB each.
# Usage: bench/large_inputs.sh [path/to/norvale] [shape ...]
# NORVALE_RUNNER, when set, is the command that runs the program, as in
# NORVALE_RUNNER=scripts/wasi-run bench/large_inputs.sh path/to/norvale.wasm
# Needs hyperfine, /usr/bin/time and python3, and 2.1 GiB in $TMPDIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
norvale=${1:-$root/build/release/norvale}
shift || true
read -r -a runner <<<"${NORVALE_RUNNER:-}"
program="${runner[*]} $norvale"  # as hyperfine's shell runs it
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input="$work/input"

# Writes $2 bytes: $1, then the UTF-8 text $3 repeated, then $4.
write_input() {
  python3 - "$input" "$1" "$2" "$3" "$4" <<'PY'
import sys
path, first, size, piece, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
first, piece, last = (t.encode("utf-8", "surrogateescape") for t in (first, piece, last))
body = size - len(first) - len(last)
with open(path, "wb") as out:
    out.write(first)
    chunk = piece * ((1 << 20) // len(piece) + 1)
    while body > 0:
        out.write(chunk[:min(body, len(chunk) - len(chunk) % len(piece))])
        body -= min(body, len(chunk) - len(chunk) % len(piece))
    out.write(last)
PY
}

mean() {  # seconds, of the command at index $1 in hyperfine's export
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["mean"])' \
    "$work/times.json" "$1"
}

peak_kib() {  # of norvale, reading the input from a file or through a pipe
  if [ "$1" = file ]; then
    /usr/bin/time -v "${runner[@]}" "$norvale" <"$input" 2>&1 >/dev/null
  else
    cat "$input" | /usr/bin/time -v "${runner[@]}" "$norvale" 2>&1 >/dev/null
  fi | awk '/Maximum resident set size/ {print $6}'
}

mib=$((1 << 20))
# name:size:runs:first:piece:last
shapes=(
  "decimal digits:$((64 * mib)):20:cos :7: rest"
  "hexadecimal digits:$((64 * mib)):20:cos 0x:7a:p0 rest"
  "an underscore after every digit:$((64 * mib)):20:cos 1:_1: rest"
  "digits in groups:$((64 * mib)):20:cos 1:_000: rest"
  "zeros of a fraction:$((64 * mib)):20:cos 0.:0:1 rest"
  "ASCII blanks:$((64 * mib)):20:cos: "$'\t\n'":60 rest"
  "blanks U+3000, U+00A0, U+2028:$((64 * mib)):20:cos:"$'\u3000\u00a0\u2028'":60 rest"
  "ASCII word:$((64 * mib)):20::cosine: 60 rest"
  "Cyrillic word:$((64 * mib)):20::"$'\u0436'": 60 rest"
  "Chinese word:$((64 * mib)):20::"$'\u4e2d'": 60 rest"
  "emoji word:$((64 * mib)):20::"$'\U0001F600'": 60 rest"
  "malformed bytes:$((64 * mib)):20::"$'\xff'": 60 rest"
  "Thai word:$((64 * mib)):20::"$'\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22'": 60 rest"
  "Japanese word:$((64 * mib)):20::"$'\u65e5\u672c\u8a9e\u306e\u6587\u3001\u304b\u306a\u3002'": 60 rest"
  "mixed word:$((64 * mib)):20::"$'o\x1c\u00e9\u0436\u07ff\u0800\u200b\u20ac\u3001\ud7ff\ufeff\U0001F600\U0010FFFF\x80\xbf\xc0\xaf\xc1\xf5\xff\xc2\xe2\x82'": 60 rest"
  "1 MiB decimal token:$mib:30:cos :7: rest"
  "2^30 characters, decimal token:$((1 << 30)):5:cos :7:9 rest"
  "2^30 characters, Cyrillic word:$((1 << 31)):3::"$'\u0436'":"
  "2^30 characters, blanks U+00A0:$((1 << 31)):3::"$'\u00a0'":"
)

echo "Machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), Linux $(uname -r)"
echo
echo "| input | from | norvale | cat | ratio | norvale peak memory |"
echo "|---|---|---|---|---|---|"
for entry in "${shapes[@]}"; do
  IFS=: read -r label size runs first piece last <<<"$entry"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$label"; then continue; fi
  write_input "$first" "$size" "$piece" "$last"
  for from in file pipe; do
    if [ "$from" = file ]; then
      commands=("$program < $input > /dev/null" "cat $input > /dev/null")
    else
      commands=("cat $input | $program > /dev/null" "cat $input | cat > /dev/null")
    fi
    hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/times.json" "${commands[@]}" >&2
    python3 -c 'import sys
label, source, ours, theirs, kib = sys.argv[1:]
print(f"| {label} | {source} | {float(ours):.4f} s | {float(theirs):.4f} s | {float(ours) / float(theirs):.2f}"
      f" | {int(kib) / 1024:.1f} MiB |")' "$label" "$from" "$(mean 0)" "$(mean 1)" "$(peak_kib "$from")"
  done
done
