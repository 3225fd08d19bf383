#!/usr/bin/env bash
# The sanitized half of the test command: configures build-asan/ with
# THERMVIEW_SANITIZE (every library and test compiled with -fsanitize=address,
# undefined), builds only the tests labelled "sanitize" and runs them. A
# sanitizer report ends its test with a failure, so it fails this script.
#
# Every compile goes through ccache, as in build/. It pays off again in the
# same folder (or a fresh clone at the same path): CMake's unity sources
# name the files they include by absolute path, and the tests use the shared
# precompiled header, which ccache does not take.
#
# --build-only configures and builds and stops there; --run-only runs the
# built tests (scripts/test.sh builds while the first half's tests run).
set -euo pipefail
cd "$(dirname "$0")/.."
stage=${1:-all}
case "$stage" in
  all | --build-only | --run-only) ;;
  *) echo "usage: $0 [--build-only | --run-only]" >&2; exit 2 ;;
esac
jobs=$(nproc 2>/dev/null || echo 2)
if [ "$stage" != --run-only ]; then
  bash scripts/install-deps.sh
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  if [ ! -f build-asan/CMakeCache.txt ]; then
    cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DTHERMVIEW_SANITIZE=ON \
      -DTHERMVIEW_BUILD_BENCH=OFF
  fi
  # A configured folder is configured again by the build tool itself when a
  # CMake file changed.
  cmake --build build-asan --parallel "$jobs" --target sanitize_tests
fi
[ "$stage" = --build-only ] && exit 0
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs" -L sanitize
