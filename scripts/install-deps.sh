#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, run and test.
# Only packages that are missing are installed; a machine that has them all
# is left alone (no apt-get update, no network).
#
# Qt Multimedia plays videos and voice notes through GStreamer, which finds
# nothing to play with until its plug-ins are installed: "base" (playbin,
# type finding, conversion), "good" (the MP4 demuxer, WAV parser and audio
# sinks) and "libav" (the H.264 and MPEG-4 decoders).
#
# stress-ng loads the machine for scripts/test-under-load.sh and the benchmarks.
#
# libx11-dev and libxtst-dev: the held-key test presses keys on the
# keyboard of a virtual X server (Xvfb) through its XTEST extension; the xcb
# and XTest headers build bench/outsidepause, which pings and types into the
# program over X.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  qtmultimedia5-dev libqt5multimedia5-plugins qttranslations5-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libqt5charts5-dev libqt5datavisualization5-dev libqt5svg5-dev
  libqt5opengl5-dev qtpdf5-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev
  libopencv-videoio-dev libopencv-dnn-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libusb-1.0-0-dev libqrencode-dev libkf5archive-dev
  libudev-dev libbenchmark-dev libjpeg62-turbo-dev zlib1g-dev
  libxcb1-dev libxcb-xtest0-dev
  xvfb xauth fonts-wqy-microhei libx11-dev libxtst-dev
  zbar-tools poppler-utils python3 python3-docx
  adb stress-ng
)

# One look-up for all of them: a machine that has everything answers at once.
declare -A installed=()
while read -r name status; do
  if [ "$status" = "install ok installed" ]; then installed["${name%%:*}"]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
