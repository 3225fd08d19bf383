#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh app

# A first start has camera files to open: sample photos, written once into
# build/samples (through a temporary folder, so a failed run leaves none).
if [ ! -d build/samples ] && [ -x build/tools/samplegen/samplegen ]; then
  rm -rf build/samples.part
  if log=$(build/tools/samplegen/samplegen --quiet build/samples.part 2>&1); then
    mv build/samples.part build/samples
  else
    rm -rf build/samples.part
    echo "Sample camera files were not written: $log" >&2
  fi
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program on a virtual display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./build/app/thermview "$@"
fi
exec ./build/app/thermview "$@"
