#!/usr/bin/env bash
# Runs the normal half of the tests (ctest in build/, already built) while
# stress-ng keeps three CPU workers per core busy beside it: the tests must
# pass on a machine that is busy with other work.
#   scripts/test-under-load.sh            all cores
#   scripts/test-under-load.sh 0,1        the tests and the load both pinned
#                                         to these cores (taskset -c list)
#   scripts/test-under-load.sh --whole [CORES]
#                                         the whole test command
#                                         (scripts/test.sh: both halves) instead
# Extra ctest arguments follow the core list, e.g. `-- -R tst_rtanalysis`.
# Prints the duration and exits with the tests' status.
set -uo pipefail
cd "$(dirname "$0")/.."
whole=0
if [ "${1:-}" = "--whole" ]; then whole=1; shift; fi
cores="${1:-}"
if [ $# -gt 0 ]; then shift; fi
if [ "${1:-}" = "--" ]; then shift; fi
if ! command -v stress-ng >/dev/null 2>&1; then
  echo "stress-ng is missing: bash scripts/install-deps.sh" >&2
  exit 2
fi
if [ "$whole" = 0 ] && [ ! -f build/CTestTestfile.cmake ]; then
  echo "build/ has no tests: build first (bash scripts/build.sh)" >&2
  exit 2
fi
pin=()
if [ -n "$cores" ]; then
  pin=(taskset -c "$cores")
  count=$(taskset -c "$cores" nproc)
else
  count=$(nproc)
fi
workers=$((3 * count))
"${pin[@]}" stress-ng --cpu "$workers" --timeout 0 --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT
start=$(date +%s)
if [ "$whole" = 1 ]; then
  "${pin[@]}" bash scripts/test.sh
else
  (cd build && QT_QPA_PLATFORM=offscreen "${pin[@]}" ctest --output-on-failure --no-tests=error \
    --parallel "$count" "$@")
fi
rc=$?
echo "under load: ${workers} stress-ng CPU workers on ${count} cores${cores:+ ($cores)}; rc ${rc}; $(( $(date +%s) - start )) s"
exit "$rc"
