#!/usr/bin/env bash
# Runs the normal half of the tests (ctest in build/, already built) in this
# clone and in another built clone at once, beside other programs that change
# what the machine shares: a loop that mounts and unmounts a tmpfs every
# 100 ms (as a desktop's automounter or another program does), and whatever
# each executable hook in scripts/shared-machine.d/ starts (called with
# "start" before the runs and "stop" after them; a hook's "stop" fails when
# what it ran did not survive the tests). Both runs must pass: no test
# depends on state of the machine that another program, or the other clone's
# tests, may change.
#   scripts/test-shared-machine.sh OTHER_CLONE [JOBS] [-- CTEST ARGUMENTS]
# JOBS is each run's ctest --parallel (half the cores by default); extra
# ctest arguments (e.g. -R tst_hotplug) go to both runs.
#   scripts/test-shared-machine.sh --test-command
# runs the README's whole test command (scripts/test.sh: install, build, both
# halves) in this clone alone, beside the same programs.
# The mount loop needs root; without it the runs go on without the loop and
# the script says so. Prints both results and exits with 0 only when both
# runs and every hook passed.
set -uo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
if [ $# -lt 1 ]; then
  echo "usage: $0 OTHER_CLONE [JOBS] [-- CTEST ARGUMENTS]" >&2
  exit 2
fi
whole=
other=
if [ "$1" = "--test-command" ]; then
  whole=1
  shift
else
  other=$(cd "$1" && pwd) || exit 2
  shift
fi
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
if [ -z "$whole" ]; then
  if [ $# -gt 0 ] && [ "$1" != "--" ]; then jobs=$1; shift; fi
  if [ "${1:-}" = "--" ]; then shift; fi
  for clone in "$here" "$other"; do
    if [ ! -f "$clone/build/CTestTestfile.cmake" ]; then
      echo "$clone/build has no tests: build first (bash scripts/build.sh)" >&2
      exit 2
    fi
  done
  if [ "$here" = "$other" ]; then
    echo "the other clone is this one: give a second clone" >&2
    exit 2
  fi
fi

point=$(mktemp -d "${TMPDIR:-/tmp}/shared-machine-mount.XXXXXX")
loop=
if [ "$(id -u)" = 0 ]; then
  (
    while :; do
      mount -t tmpfs none "$point" 2>/dev/null
      sleep 0.05
      umount "$point" 2>/dev/null
      sleep 0.05
    done
  ) &
  loop=$!
else
  echo "not root: the runs go on without the mount loop" >&2
fi
hooks=()
for hook in scripts/shared-machine.d/*; do
  [ -x "$hook" ] && hooks+=("$hook")
done
finish() {
  [ -n "$loop" ] && kill "$loop" 2>/dev/null && wait "$loop" 2>/dev/null
  umount "$point" 2>/dev/null
  rmdir "$point" 2>/dev/null
}
trap finish EXIT
hookrc=0
for hook in "${hooks[@]}"; do
  if ! "$hook" start; then
    echo "$hook start failed" >&2
    hookrc=1
  fi
done

stop_hooks() {
  for hook in "${hooks[@]}"; do
    if ! "$hook" stop; then
      echo "$hook stop failed: what it ran did not survive the tests" >&2
      hookrc=1
    fi
  done
}

start=$(date +%s)
if [ -n "$whole" ]; then
  bash scripts/test.sh
  rc=$?
  took=$(( $(date +%s) - start ))
  stop_hooks
  echo "the test command: $([ "$rc" = 0 ] && echo passed || echo "FAILED (rc $rc)")"
  echo "beside it: ${loop:+a tmpfs mounted and unmounted every 100 ms; }${#hooks[@]} hook(s); ${took} s"
  [ "$rc" = 0 ] && [ "$hookrc" = 0 ]
  exit
fi
run() {
  (cd "$1/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs" "${@:2}")
}
run "$here" "$@" > "$here/build/shared-machine.log" 2>&1 &
first=$!
run "$other" "$@" > "$other/build/shared-machine.log" 2>&1 &
second=$!
wait "$first"; rc1=$?
wait "$second"; rc2=$?
took=$(( $(date +%s) - start ))

stop_hooks
verdict() { [ "$1" = 0 ] && echo passed || echo "FAILED (rc $1)"; }
for log in "$here/build/shared-machine.log" "$other/build/shared-machine.log"; do
  grep -E "tests passed|tests failed|\*\*\*Failed|\*\*\*Timeout|Not Run" "$log" | sed "s|^|$(dirname "$(dirname "$log")"): |"
done
echo "this clone ($here):  $(verdict "$rc1")  (build/shared-machine.log)"
echo "other clone ($other): $(verdict "$rc2")  (build/shared-machine.log)"
echo "beside them: ${loop:+a tmpfs mounted and unmounted every 100 ms; }${#hooks[@]} hook(s); ${jobs} jobs each; ${took} s"
[ "$rc1" = 0 ] && [ "$rc2" = 0 ] && [ "$hookrc" = 0 ]
