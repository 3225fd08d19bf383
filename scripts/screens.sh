#!/usr/bin/env bash
# Screenshots of the running program on virtual X displays, for a look by
# eye: for each screen size and language, the four pages, page 2 with a
# sample photo of each camera family and page 3 with the sample photos, as
# the display shows them (tools/screens).
#
#   bash scripts/screens.sh OUT [SIZES] [LANGUAGES]
#
# OUT: folder for the PNGs, one folder per run (<lang>-<W>x<H>/); SIZES
# default "1024x640 1920x1080", LANGUAGES "de en ru sv". Builds the tool and
# the sample generator into build/ (configured as scripts/build.sh does)
# when missing; each run gets a home of its own, so no setting of yours is
# read or changed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?give a folder for the screenshots}
sizes=${2:-"1024x640 1920x1080"}
languages=${3:-"de en ru sv"}
build=${BUILD_DIR:-build}

if [ ! -x "$build/tools/screens/app/screens" ] || [ ! -x "$build/tools/samplegen/samplegen" ]; then
  cmake --build "$build" -j3 --target screens samplegen
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/tools/samplegen/samplegen" --quiet "$scratch/samples"

failed=0
for size in $sizes; do
  for lang in $languages; do
    shots="$out/$lang-$size"
    rm -rf "$shots" && mkdir -p "$shots"
    home="$scratch/home-$lang-$size"
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    # a fresh copy of the samples: opening a photo may write beside it
    cp -r "$scratch/samples" "$home/samples"
    echo "== $lang $size"
    if ! HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
        SCREENS_OUT="$shots" SCREENS_LANG="$lang" SCREENS_SAMPLES="$home/samples" QT_QPA_PLATFORM=xcb \
        timeout 600 xvfb-run -a -s "-screen 0 ${size}x24" "$build/tools/screens/app/screens"; then
      echo "screens: the run for $lang $size failed" >&2
      failed=1
    fi
  done
done
exit $failed
