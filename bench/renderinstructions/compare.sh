#!/bin/bash
# Compares two builds of render_instructions phase by phase (the build of
# the commit before a change against the change's, each configured with the
# same flags): the instructions a frame under callgrind (count.sh), and the
# processor time a frame with the two programs run in turn, a whole process
# each, RUNS pairs (10 by default), the first of a pair alternating, so that
# a host that slows down meanwhile slows both alike. Reported per phase: the
# instructions of each and their ratio, the median over the runs of each
# side's time and the median over the pairs of new / old.
#   bash bench/renderinstructions/compare.sh OLD/bench/render_instructions NEW/bench/render_instructions [RUNS]
set -euo pipefail
old=$1
new=$2
runs=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$here/count.sh" "$old" > "$out/old.count"
bash "$here/count.sh" "$new" > "$out/new.count"
for ((i = 0; i < runs; ++i)); do
    if ((i % 2 == 0)); then
        "$old" --time > "$out/old.time.$i"
        "$new" --time > "$out/new.time.$i"
    else
        "$new" --time > "$out/new.time.$i"
        "$old" --time > "$out/old.time.$i"
    fi
done
python3 - "$out" "$runs" <<'EOF'
import re, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])

def counts(side):
    found = {}
    for line in open(f"{out}/{side}.count"):
        m = re.match(r"(.*?) frames=\d+\s+(\d+) instructions a frame", line)
        if m:
            found[m.group(1).strip()] = int(m.group(2))
    return found

def times(side, i):
    found = {}
    for line in open(f"{out}/{side}.time.{i}"):
        name, _, value = line.rpartition(":")
        if name:
            found[name.strip()] = float(value)
    return found

old_counts, new_counts = counts("old"), counts("new")
old_times = [times("old", i) for i in range(runs)]
new_times = [times("new", i) for i in range(runs)]
print(f"{'phase':<36} {'old instr':>11} {'new instr':>11} {'ratio':>7}   {'old us':>9} {'new us':>9} {'ratio':>7}")
for phase in old_times[0]:
    o = [t[phase] for t in old_times if phase in t]
    n = [t[phase] for t in new_times if phase in t]
    pairs = [b / a for a, b in zip(o, n) if a > 0]
    # the counts of the first/steady phases are named with the scan's form
    oc = old_counts.get(phase, 0)
    nc = new_counts.get(phase, 0)
    ratio = f"{nc / oc:7.4f}" if oc else "      -"
    print(f"{phase:<36} {oc:>11} {nc:>11} {ratio}   {statistics.median(o):9.2f} {statistics.median(n):9.2f} "
          f"{statistics.median(pairs):7.3f}")
EOF
