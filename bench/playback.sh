#!/usr/bin/env bash
# Playback figures of the player component against gst-launch-1.0 playbin on the same stand-in
# station, in a PulseAudio null sink: start to first sound (median of 5), CPU per second over 60 s,
# resident memory growth while playing (120 s unless told; --ten-minutes for 600 s).
# Usage: bench/playback.sh [--runs N] [--cpu-seconds S] [--memory-seconds S | --ten-minutes]
# BUILD_DIR names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
harness="$BUILD_DIR/bench/playback_bench"
standin="$BUILD_DIR/tools/standin/wavoret-standin"
for file in "$harness" "$standin"; do
  [[ -x "$file" ]] || { echo "playback: build $file first" >&2; exit 1; }
done
command -v gst-launch-1.0 >/dev/null || { echo "playback: gst-launch-1.0 is missing (scripts/setup)" >&2; exit 1; }
WAVORET_STANDIN_BINARY=$PWD/$standin exec tools/standin/run -- tests/support/with-audio.sh "$harness" "$@"
