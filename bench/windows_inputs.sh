#!/usr/bin/env bash
# norvale.exe under wine against the Linux build on the same long input: "cos "
# and a number token, 64 MiB or 2^30 characters in all, then " rest", from a
# disk file, and the 64 MiB one through a pipe; the mean wall time of each
# from hyperfine, and the same on an empty input, the start-up alone. Under
# wine a Linux pipe cannot be looked at (PeekNamedPipe is refused) and is read
# one byte at a time, so the Windows pipe is made by pipe_feeder, as cmd's
# "type FILE | norvale" makes one; on Linux it is "cat FILE | norvale".
# Given a fourth program, norvale.exe built without AVX2, the 64 MiB file
# also goes to both Windows builds, the one with AVX2 against the one with
# SSE2 alone.
# Usage: bench/windows_inputs.sh LINUX_NORVALE NORVALE_EXE PIPE_FEEDER_EXE [NORVALE_EXE_WITHOUT_AVX2]
# (pipe_feeder.exe is built by the windows preset, in build/windows/bench).
# Needs hyperfine, wine, python3, and 1.1 GiB in $TMPDIR.
set -euo pipefail
linux=$1
windows=$2
feeder=$3
without_avx2=${4:-}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
source "$root/scripts/wine-env"
trap 'rm -rf "$work"; stop_wineserver' EXIT
wine_run="$root/scripts/wine-run"
: >"$work/empty"

mean() {  # seconds, of the command at index $1 in hyperfine's export
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["mean"])' \
    "$work/times.json" "$1"
}

# Mean seconds of two commands, $1 runs each.
time_pair() {
  hyperfine --style none --warmup 1 --runs "$1" --export-json "$work/times.json" "$2" "$3" >&2
  echo "$(mean 0) $(mean 1)"
}

# Mean seconds of norvale.exe and of Linux norvale on the file $2, from $1.
time_both() {
  if [ "$1" = file ]; then
    time_pair "$3" "$wine_run $windows < $2 > /dev/null" "$linux < $2 > /dev/null"
  else
    time_pair "$3" "$wine_run $feeder $windows $2" "cat $2 | $linux > /dev/null"
  fi
}

# "cos ", a number token of $1 - 4 digits and " rest", in the file $2.
long_input() {
  { printf 'cos '; head -c $(($1 - 4)) /dev/zero | tr '\0' '7'; printf ' rest\n'; } >"$2"
}

echo "| input | from | norvale.exe under wine | Linux norvale | ratio | start-up: wine, Linux | ratio net of start-up |"
echo "|---|---|---|---|---|---|---|"
for entry in "64 MiB:$((1 << 26)):file:10" "2^30 characters:$((1 << 30)):file:5" "64 MiB:$((1 << 26)):pipe:10"; do
  IFS=: read -r label size from runs <<<"$entry"
  long_input "$size" "$work/input"
  read -r ours theirs < <(time_both "$from" "$work/input" "$runs")
  read -r ours_empty theirs_empty < <(time_both "$from" "$work/empty" 20)
  python3 -c 'import sys
label, source, ours, theirs, ours_empty, theirs_empty = sys.argv[1:3] + [float(v) for v in sys.argv[3:]]
print(f"| {label} | {source} | {ours:.3f} s | {theirs:.3f} s | {ours / theirs:.2f} | {ours_empty:.3f} s, "
      f"{theirs_empty:.4f} s | {(ours - ours_empty) / (theirs - theirs_empty):.2f} |")' \
    "$label" "$from" "$ours" "$theirs" "$ours_empty" "$theirs_empty"
done

[ -n "$without_avx2" ] || exit 0
echo
echo "| input | from | with AVX2 | SSE2 alone | start-up | ratio net of start-up |"
echo "|---|---|---|---|---|---|"
long_input $((1 << 26)) "$work/input"
read -r avx2 sse2 < <(time_pair 10 "$wine_run $windows < $work/input > /dev/null" \
  "$wine_run $without_avx2 < $work/input > /dev/null")
read -r avx2_empty sse2_empty < <(time_pair 20 "$wine_run $windows < $work/empty > /dev/null" \
  "$wine_run $without_avx2 < $work/empty > /dev/null")
python3 -c 'import sys
avx2, sse2, avx2_empty, sse2_empty = [float(v) for v in sys.argv[1:]]
print(f"| 64 MiB | file | {avx2:.3f} s | {sse2:.3f} s | {avx2_empty:.3f} s, {sse2_empty:.3f} s | "
      f"{(avx2 - avx2_empty) / (sse2 - sse2_empty):.2f} |")' "$avx2" "$sse2" "$avx2_empty" "$sse2_empty"
