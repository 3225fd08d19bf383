#!/usr/bin/env bash
# Installs what is missing, builds the programs and every test (no benchmark:
# scripts/build.sh bench builds those), and runs every test, then the
# sanitized half (scripts/test-sanitize.sh: the tests that open camera files
# and family windows, and the fuzz corpus replays, built once more with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/).
# The sanitized half runs whatever the first half gave; both results are
# printed at the end, and the script fails when either half failed.
# THERMVIEW_SANITIZE_TESTS=0 leaves the sanitized half out.
set -uo pipefail
cd "$(dirname "$0")/.."
set -e
bash scripts/install-deps.sh
bash scripts/build.sh
set +e
jobs=$(nproc 2>/dev/null || echo 2)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs")
normal=$?
sanitized=skipped
if [ "${THERMVIEW_SANITIZE_TESTS:-1}" != 0 ]; then
  bash scripts/test-sanitize.sh
  sanitized=$?
fi
verdict() { case "$1" in 0) echo passed ;; skipped) echo "not run (THERMVIEW_SANITIZE_TESTS=0)" ;; *) echo "FAILED (rc $1)" ;; esac; }
echo "normal half (build/):         $(verdict "$normal")"
echo "sanitized half (build-asan/): $(verdict "$sanitized")"
[ "$normal" = 0 ] && { [ "$sanitized" = 0 ] || [ "$sanitized" = skipped ]; }
