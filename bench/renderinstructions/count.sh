#!/bin/bash
# Runs the renderer's instruction driver under callgrind and prints the
# instructions per frame of each phase (first and steady frame, with and
# without the statistics scan). Usage: count.sh <path of render_instructions>
set -euo pipefail
driver=${1:-build/bench/render_instructions}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in "" --render-only; do
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.%p" \
        "$driver" $mode > "$out/said" 2> "$out/log"
done
# the kernels callgrind's processor runs (it has no AVX-512)
cat "$out/said"
for dump in "$out"/cg.*; do
    trigger=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    total=$(sed -n 's/^summary: //p' "$dump" | head -n 1)
    frames=$(sed -n 's/.*frames=\([0-9]*\).*/\1/p' <<< "$trigger")
    [ -n "$frames" ] && [ -n "$total" ] || continue
    printf '%-44s %12d instructions a frame\n' "$trigger" $((total / frames))
done | sort
