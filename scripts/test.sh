#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; then
# builds the tests that open camera files and family windows (and the fuzz
# corpus replays) once more with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs them there. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs")
bash scripts/test-sanitize.sh
