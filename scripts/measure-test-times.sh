#!/usr/bin/env bash
# Measures every test of build/ alone on one core and writes the seconds each
# took to tests/test-times.tsv, from which each test's time limit is set
# (cmake/ThermViewTestLimits.cmake).
#
#   bash scripts/measure-test-times.sh [CORES] [REGEX]
#
# CORES: the cores to measure on, as taskset takes them ("3" or "4-7",
# default 0). Each runs one test at a time, pinned to it: with several, take
# cores nothing else is using, or the figures come out longer than a quiet
# core's (never shorter). REGEX: measure only the tests it matches; the other
# rows of the table stay as they are.
# A test that fails is not written; the script names it and fails.
set -uo pipefail
cd "$(dirname "$0")/.."
cores=${1:-0}
regex=${2:-.}
table=tests/test-times.tsv
[ -f build/CTestTestfile.cmake ] || { echo "build/ is not built: bash scripts/build.sh first" >&2; exit 2; }

list=()
while read -r name; do list+=("$name"); done < <(
  cd build && ctest -N -R "$regex" | sed -n 's/^ *Test *#[0-9]*: \([A-Za-z0-9_]*\)$/\1/p')
[ ${#list[@]} -gt 0 ] || { echo "no test matches $regex" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '%s\n' "${list[@]}" > "$scratch/queue"

# One lane per core; each takes the next test of the shared queue.
lane() {
  local core=$1
  while :; do
    local name
    name=$(flock "$scratch/queue" sh -c 'head -n1 "$0"; sed -i 1d "$0"' "$scratch/queue")
    [ -n "$name" ] || return 0
    local out
    # a wide limit of its own: the table's limit is what is being measured
    out=$(cd build && taskset -c "$core" env QT_QPA_PLATFORM=offscreen \
            ctest -R "^${name}\$" --timeout 7200 2>&1)
    local secs
    secs=$(printf '%s\n' "$out" | sed -n 's/.*Passed *\([0-9.]*\) sec.*/\1/p' | head -n1)
    if [ -n "$secs" ]; then
      printf '%s\t%s\n' "$name" "$secs" >> "$scratch/times.$core"
      echo "$name $secs s (core $core)"
    else
      echo "$name FAILED (core $core)"
      echo "$name" >> "$scratch/failed"
    fi
  done
}
for core in $(python3 -c '
import sys
out = []
for part in sys.argv[1].split(","):
    a, _, b = part.partition("-")
    out += range(int(a), int(b or a) + 1)
print(" ".join(map(str, out)))' "$cores"); do
  lane "$core" &
done
wait

new=$(cat "$scratch"/times.* 2>/dev/null)
{
  echo "# test<TAB>seconds alone on one core (scripts/measure-test-times.sh)"
  {
    [ -f "$table" ] && grep -v '^#' "$table" | while IFS=$'\t' read -r name secs; do
      printf '%s\n' "$new" | grep -q "^${name}"$'\t' || printf '%s\t%s\n' "$name" "$secs"
    done
    printf '%s\n' "$new"
  } | grep -v '^$' | sort
} > "$scratch/table"
mv "$scratch/table" "$table"
echo "wrote $table ($(grep -vc '^#' "$table") tests)"
if [ -f "$scratch/failed" ]; then
  echo "failed, not measured: $(tr '\n' ' ' < "$scratch/failed")" >&2
  exit 1
fi
