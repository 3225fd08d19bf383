#!/usr/bin/env bash
# Configures and builds into ./build. With no argument it builds `all` (the
# programs, libraries and tests; no benchmark, as no test runs one); with
# target names, only those (run.sh builds `app`: the program and its
# application folder; `bench` builds the benchmarks). Used by run.sh and
# test.sh; both configure alike, so neither rebuilds the other's work.
set -euo pipefail
cd "$(dirname "$0")/.."

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f build/CMakeCache.txt ]; then
  # Optimised as RelWithDebInfo, without its debug information: that costs
  # a third of the compile time and most of the link time. A developer's own
  # build folder (-DCMAKE_BUILD_TYPE=RelWithDebInfo) keeps it.
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
fi
# With a cache there is nothing to configure here: the build tool runs CMake
# again by itself when a CMake file changed, so a built tree starts at once.
jobs=$(nproc 2>/dev/null || echo 2)
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
cmake --build build --parallel "$jobs" "${targets[@]}"
