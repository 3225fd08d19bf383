#!/usr/bin/env bash
# Runs the normal half of the tests (ctest in build/, already built) while
# stress-ng keeps twice as many CPU workers busy beside it as there are cores
# to run on: the tests must pass on a machine that is busy with other work.
#   scripts/test-under-load.sh            all cores
#   scripts/test-under-load.sh 0,1        the tests and the load both pinned
#                                         to these cores (taskset -c list)
# Extra ctest arguments follow the core list, e.g. `-- -R tst_rtanalysis`.
# Prints the duration and exits with ctest's status.
set -uo pipefail
cd "$(dirname "$0")/.."
cores="${1:-}"
if [ $# -gt 0 ]; then shift; fi
if [ "${1:-}" = "--" ]; then shift; fi
if ! command -v stress-ng >/dev/null 2>&1; then
  echo "stress-ng is missing: bash scripts/install-deps.sh" >&2
  exit 2
fi
if [ ! -f build/CTestTestfile.cmake ]; then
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
workers=$((2 * count))
"${pin[@]}" stress-ng --cpu "$workers" --timeout 0 --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT
start=$(date +%s)
(cd build && QT_QPA_PLATFORM=offscreen "${pin[@]}" ctest --output-on-failure --no-tests=error \
  --parallel "$count" "$@")
rc=$?
echo "under load: ${workers} stress-ng CPU workers on ${count} cores${cores:+ ($cores)}; ctest rc ${rc}; $(( $(date +%s) - start )) s"
exit "$rc"
