#!/usr/bin/env bash
# One station recorded while it plays in the application process, against the engine's headless
# recording of the same station (station-load's single-station figure), in the same run: CPU per
# second and resident memory. The stand-in sends at the real rate.
# Usage: bench/recording-while-playing.sh [--record-seconds S] [--play-seconds P]
# BUILD_DIR names the build folder (default build; absolute or relative to the source folder).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR=$PWD/$BUILD_DIR ;; esac
record=300
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  [ "${args[$i]}" = "--record-seconds" ] && record=${args[$((i + 1))]}
done
for file in app_recording_while_playing engine_station_load; do
  [[ -x "$BUILD_DIR/bench/$file" ]] || { echo "recording-while-playing: build $BUILD_DIR/bench/$file first" >&2; exit 1; }
done
export WAVORET_STANDIN_BINARY=$BUILD_DIR/tools/standin/wavoret-standin
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== the engine alone, recording one station (no player, no interface) for $record s"
tools/standin/run -- "$BUILD_DIR/bench/engine_station_load" --streams 1 --seconds "$record" --no-streamripper
echo "== the application playing and recording it"
# the engine's log of each cut goes to a file: the figures stay readable
log=$(mktemp "${TMPDIR:-/tmp}/recording-while-playing.XXXXXX.log")
tools/standin/run -- tests/support/with-audio.sh "$BUILD_DIR/bench/app_recording_while_playing" "$@" 2>"$log" \
  || { tail -n 20 "$log" >&2; exit 1; }
echo "(the application's log: $log)"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
