#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test, then the
# sanitized half (scripts/test-sanitize.sh: the tests that open camera files
# and family windows, and the fuzz corpus replays, built once more with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/).
# THERMVIEW_SANITIZE_TESTS=0 leaves the sanitized half out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs")
if [ "${THERMVIEW_SANITIZE_TESTS:-1}" != 0 ]; then
  bash scripts/test-sanitize.sh
fi
