#!/usr/bin/env bash
# Runs the outside pause benchmark (bench_outsidepause) on its own Xvfb
# display, pinned to the cores CORES names (a taskset list, 2-7 by default),
# so that a run can keep to cores no one else is using.
#   --load      runs stress-ng beside it on the same cores (one CPU worker
#               per core, and a memory worker), stopped when it ends
#   --old BIN   also runs BIN (another build's thermview), round by round
#               alternating with this build's
# Other arguments go to the benchmark (e.g. --benchmark_filter=Ressik);
# BENCH_ROUNDS sets the rounds per family (5 by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=build/bench/bench_outsidepause
load=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --load) load=1 ;;
    --old) export THERMVIEW_BIN_OLD="$(realpath "$2")"; shift ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ ! -x "$bench" ]; then
  echo "Build it first: cmake --build build --target bench_outsidepause" >&2
  exit 1
fi
cores="${CORES:-2-7}"
# the number of cores the list names (e.g. 6,7 or 2-7)
ncores=0
IFS=, read -ra parts <<< "$cores"
for part in "${parts[@]}"; do
  if [[ "$part" == *-* ]]; then ncores=$((ncores + ${part#*-} - ${part%-*} + 1)); else ncores=$((ncores + 1)); fi
done
stress=""
cleanup() { if [ -n "$stress" ]; then kill "$stress" 2>/dev/null || true; wait "$stress" 2>/dev/null || true; fi; }
trap cleanup EXIT
if [ "$load" = 1 ]; then
  if ! command -v stress-ng >/dev/null; then
    echo "stress-ng is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  taskset -c "$cores" stress-ng --cpu "$ncores" --vm 1 --vm-bytes 512M --quiet &
  stress=$!
  echo "stress-ng beside (pid $stress): --cpu $ncores --vm 1 --vm-bytes 512M on cores $cores"
fi
taskset -c "$cores" "$bench" ${args[@]+"${args[@]}"}
