#!/usr/bin/env bash
# onprivatex.sh WIDTHxHEIGHTxDEPTH PROGRAM [ARGUMENTS...]
# Runs a test program on a virtual X display of its own. Xvfb takes the first
# free display number itself and says which once it accepts connections
# (-displayfd), so runs that start at once (two clones' tests on one machine)
# never race for a number as xvfb-run -a does, and no other program's X
# server is ever used. The server ends with the program.
set -uo pipefail
screen="$1"
shift
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "no Xvfb (the package xvfb is installed by scripts/install-deps.sh)" >&2
  exit 2
fi
folder=$(mktemp -d "${TMPDIR:-/tmp}/onprivatex.XXXXXX") || exit 2
exec 3>"$folder/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset >"$folder/server.log" 2>&1 &
server=$!
exec 3>&-
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
# No limit of its own: the test's limit (CTest's) covers a server that hangs.
until grep -q '^[0-9][0-9]*$' "$folder/display" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$folder/server.log" >&2
    exit 2
  fi
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$folder/display")"
"$@"
