#!/usr/bin/env bash
# Whole-process time of one question against its floors: a static C program
# that makes the same system calls, built -static-pie as norvale is (the
# floor) and plain -static, and that program with the library calls the
# exact cores come from (fast_float, MPFR's cosine, Dragonbox: the library
# floor). With the page faults and instructions of one run of each,
# and peak memory. For "cos 60" the programs run in turn, sample after
# sample, so that the machine's drift falls on all of them alike, and each
# ratio is taken within a round.
# Usage: bench/startup.sh [path/to/norvale [path/to/another/norvale]]
#   A second build is timed in the same rounds, to compare two builds (the
#   build without AVX2, preset release-without-avx2, say). Each program is
#   copied afresh with cp before it is timed: on this machine a freshly
#   linked file and a copy of it can differ by 0.15 in their ratio, so two
#   builds compare only as copies made the same way.
# The floors are the test build's (preset test; their sources and targets in
# bench/start_up_floors/), linked as the program is; they are built here when
# missing. Needs hyperfine, python3 and /usr/bin/time; valgrind for the
# instruction counts, which are left out without it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
norvale=${1:-$root/build/release/norvale}
other=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ -e "$root/build/test/CMakeCache.txt" ] || cmake --preset test >&2
cmake --build "$root/build/test" --target start_up_floor start_up_floor_static start_up_library_floor \
  page_faults_check >&2
floors=$root/build/test/bench/start_up_floors
page_faults_check=$root/build/test/tests/page_faults/page_faults_check
printf 'cos 60\n' >"$work/input"
printf 'hello 1\n' >"$work/unknown-word"
: >"$work/empty"
cp "$floors/start_up_floor" "$work/floor"
cp "$floors/start_up_floor_static" "$work/floor-static"
cp "$floors/start_up_library_floor" "$work/library-floor"
cp "$norvale" "$work/norvale"
names=(floor library-floor norvale)
programs=("$work/floor" "$work/library-floor" "$work/norvale")
if [ -n "$other" ]; then
  cp "$other" "$work/other"
  names+=(other)
  programs+=("$work/other")
fi

# Empty standard input, no shell: start-up and the message path alone.
hyperfine -N --warmup 100 --runs 3000 -n floor "$work/floor" -n library-floor "$work/library-floor" \
  -n norvale "$work/norvale"

# "cos 60" needs a redirection: 300 questions from a sh loop per sample, 20
# rounds; the shell's fork and exec are in every figure.
sample() {
  local start end
  start=$(date +%s%N)
  sh -c "for i in \$(seq 300); do '$1' < '$work/input' > /dev/null; done"
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
for _ in $(seq 20); do
  for i in "${!names[@]}"; do echo "${names[$i]} $(sample "${programs[$i]}")"; done
done >"$work/samples"
python3 - "$work/samples" <<'PY'
import statistics, sys
rounds = {}
for line in open(sys.argv[1]):
    name, micros = line.split()
    rounds.setdefault(name, []).append(int(micros) / 1000)
for name, times in rounds.items():
    print(f"cos 60, 300 questions, {name}: mean {statistics.mean(times):.1f} ms")
def ratio(a, b):
    pairs = sorted(x / y for x, y in zip(rounds[a], rounds[b]))
    print(f"cos 60, {a} / {b} per round: median {statistics.median(pairs):.2f} ({pairs[0]:.2f} to {pairs[-1]:.2f})")
ratio("norvale", "floor")
ratio("library-floor", "floor")
ratio("norvale", "library-floor")
if "other" in rounds:
    ratio("other", "floor")
    ratio("norvale", "other")
PY

for program in "${programs[@]}"; do
  /usr/bin/time -v "$program" <"$work/input" 2>&1 >/dev/null | grep 'Maximum resident'
done

# Page faults as the kernel counts them, the medians of many runs of each
# program beside a floor (tests/page_faults/page_faults_check, which the test
# start_up.page_faults_near_the_floor runs against the library floor), and
# the instructions of one whole run (callgrind), for each input. The floors
# answer "cos 60" whatever they read.
for floor in floor floor-static library-floor; do
  echo "page faults against $floor:"
  (cd "$work" && "$page_faults_check" "$floor" norvale 1000) | sed 's/, 1000 allowed//'
done
instructions() {
  local report
  # Returned by hand: a command substitution runs this without set -e.
  report=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <"$2" 2>&1 >/dev/null) || return
  sed -n 's/.*Collected : //p' <<<"$report"
}
if command -v valgrind >/dev/null; then
  declare -A label=([input]="cos 60" [unknown-word]="an unknown word" [empty]="an empty input")
  for input in input unknown-word empty; do
    for name in floor-static "${names[@]}"; do
      count=$(instructions "$work/$name" "$work/$input")
      echo "${label[$input]}, $name: instructions $count"
    done
  done
fi
