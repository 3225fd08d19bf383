#!/usr/bin/env bash
# Installs what is missing, builds the programs and every test (no benchmark:
# scripts/build.sh bench builds those), and runs every test, then the
# sanitized half (scripts/test-sanitize.sh: the tests that open camera files
# and family windows, and the fuzz corpus replays, built once more with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/).
# The sanitized tree is built beside the first half's tests, and its tests
# run after them whatever the first half gave; both results are printed at
# the end, and the script fails when either half failed.
# THERMVIEW_SANITIZE_TESTS=0 leaves the sanitized half out.
set -uo pipefail
cd "$(dirname "$0")/.."
set -e
bash scripts/install-deps.sh
bash scripts/build.sh
set +e
jobs=$(nproc 2>/dev/null || echo 2)
# The sanitized build runs beside the first half's tests, at the lowest
# priority: the tests wait on processes, displays and each other much of the
# time, and the build takes only what they leave idle.
sanitize=0
[ "${THERMVIEW_SANITIZE_TESTS:-1}" != 0 ] && sanitize=1
asanbuild=
if [ "$sanitize" = 1 ]; then
  mkdir -p build-asan
  # a process group of its own, so that an end of this script ends the
  # whole build with it
  set -m
  nice -n 19 bash scripts/test-sanitize.sh --build-only > build-asan/build.log 2>&1 &
  asanbuild=$!
  set +m
  trap '[ -n "$asanbuild" ] && kill -- "-$asanbuild" 2>/dev/null' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
fi
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs")
normal=$?
sanitized=skipped
if [ "$sanitize" = 1 ]; then
  echo "the sanitized build (build-asan/build.log), begun beside the first half's tests:"
  wait "$asanbuild"
  sanitized=$?
  asanbuild=
  tail -n 40 build-asan/build.log
  if [ "$sanitized" = 0 ]; then
    bash scripts/test-sanitize.sh --run-only
    sanitized=$?
  fi
fi
verdict() { case "$1" in 0) echo passed ;; skipped) echo "not run (THERMVIEW_SANITIZE_TESTS=0)" ;; *) echo "FAILED (rc $1)" ;; esac; }
echo "normal half (build/):         $(verdict "$normal")"
echo "sanitized half (build-asan/): $(verdict "$sanitized")"
[ "$normal" = 0 ] && { [ "$sanitized" = 0 ] || [ "$sanitized" = skipped ]; }
