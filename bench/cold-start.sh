#!/usr/bin/env bash
# The cold start of Wavoret beside a minimal Qt Quick window with the same controls style, in the
# same run: after one warm-up start of each, RUNS (5) starts of each in turns; for each the time from
# the launch to the window's first frame and the resident memory once the start has ended. Wavoret
# starts online against the stand-in, with settings in a throw-away home. Prints medians and minima.
# BUILD_DIR names the build folder (default build; a Release build gives figures worth comparing).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
RUNS=${RUNS:-5}
harness="$PWD/$BUILD_DIR/bench/views_cold_start"
standin="$PWD/$BUILD_DIR/tools/standin/wavoret-standin"
for file in "$harness" "$standin"; do
  [[ -x "$file" ]] || { echo "cold-start: build $file first" >&2; exit 1; }
done

if [[ -z "${WAVORET_STANDIN_SERVER:-}" ]]; then
  WAVORET_STANDIN_BINARY=$standin exec tools/standin/run -- "$0" "$@"
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  export QT_QPA_PLATFORM=offscreen
fi
home=$(mktemp -d "${TMPDIR:-/tmp}/wavoret-cold-start.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
       XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"

# One start: "<first frame ms> <rss kB>".
start() {
  local out
  out=$(WAVORET_BENCH_T0=$(date +%s%N) "$harness" "$@" 2>/dev/null)
  echo "$(awk '/^first-frame-ms/ {print $2}' <<<"$out") $(awk '/^rss-kb/ {print $2}' <<<"$out")"
}

start >/dev/null
start --reference >/dev/null
: >"$home/wavoret" && : >"$home/reference"
for _ in $(seq "$RUNS"); do
  start >>"$home/wavoret"
  start --reference >>"$home/reference"
done

# Median (the middle of the sorted column) of column $2 of file $1.
median() { sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'; }
summary() {
  printf "%-10s first frame: median %.0f ms, min %.0f ms   resident after the start: median %.1f MB\n" "$2" \
    "$(median "$1" 1)" "$(sort -n -k1,1 "$1" | head -1 | cut -d' ' -f1)" "$(awk -v k="$(median "$1" 2)" 'BEGIN { print k / 1024 }')"
}
echo "cold start, $RUNS runs each, platform ${QT_QPA_PLATFORM:-default}, load $(cut -d' ' -f1-3 /proc/loadavg)"
summary "$home/wavoret" "Wavoret"
summary "$home/reference" "reference"
