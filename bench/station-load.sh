#!/usr/bin/env bash
# Reads and records many station streams at once from the stand-in at their real rates (200 for 60 s
# unless told), records the same stations with streamripper in the same run, and prints the figures
# side by side.
# Usage: bench/station-load.sh [--streams N] [--seconds S] [--no-streamripper] [--read-only]
# BUILD_DIR names the build folder (default build; a Release build gives figures worth comparing).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}

if [[ " $* " != *" --no-streamripper "* ]] && ! command -v streamripper >/dev/null; then
  echo "station-load: installing streamripper" >&2
  if [[ $(id -u) -eq 0 ]]; then
    apt-get install -y streamripper >/dev/null
  else
    sudo apt-get install -y streamripper >/dev/null
  fi
fi

harness="$BUILD_DIR/bench/engine_station_load"
standin="$BUILD_DIR/tools/standin/wavoret-standin"
for file in "$harness" "$standin"; do
  [[ -x "$file" ]] || { echo "station-load: build $file first" >&2; exit 1; }
done
# 200 readers and 200 rippers hold a socket each on both sides.
ulimit -n 4096 2>/dev/null || true
WAVORET_STANDIN_BINARY=$PWD/$standin exec tools/standin/run -- "$harness" "$@"
