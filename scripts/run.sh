#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program on a virtual display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./build/app/thermview "$@"
fi
exec ./build/app/thermview "$@"
