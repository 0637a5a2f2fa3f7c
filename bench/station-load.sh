#!/usr/bin/env bash
# Station load: the engine recording many streams at once at their real rates, streamripper recording
# the same streams, and both side by side in one run. Each kind of run is repeated (alone runs in
# alternating order, then the run side by side); every run is printed, then the median, minimum and
# maximum of each figure with the load averages seen. The stations are the stand-in's, or one mount
# of a throw-away icecast2 fed by ffmpeg (--server icecast).
# Usage: bench/station-load.sh [--server standin|icecast] [--runs R] [--streams N] [--seconds S] [--read-only]
# Defaults: the stand-in, 3 runs of each kind, 200 streams, 60 s.
# BUILD_DIR names the build folder, relative to the work tree or absolute (default build; a Release
# build gives figures worth comparing).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
[[ $BUILD_DIR == /* ]] || BUILD_DIR=$PWD/$BUILD_DIR

server=standin
runs=3
streams=200
inner=
harness_args=()
while (($#)); do
  case $1 in
    --server) server=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --streams) streams=$2; harness_args+=("$1" "$2"); shift 2 ;;
    --seconds) harness_args+=("$1" "$2"); shift 2 ;;
    --read-only) harness_args+=("$1"); shift ;;
    --inner) inner=1; shift ;;
    *) echo "usage: $0 [--server standin|icecast] [--runs R] [--streams N] [--seconds S] [--read-only]" >&2; exit 2 ;;
  esac
done

harness=$BUILD_DIR/bench/engine_station_load
standin=$BUILD_DIR/tools/standin/wavoret-standin

if [[ -z $inner ]]; then
  for file in "$harness" "$standin"; do
    [[ -x $file ]] || { echo "station-load: build $file first" >&2; exit 1; }
  done
  command -v streamripper >/dev/null || { echo "station-load: streamripper is missing (scripts/setup)" >&2; exit 1; }
  # The server holds two sockets per stream (ours and streamripper's); this side a socket and a ring
  # file per stream. Only the soft limit is raised, within the hard one.
  want=$((4 * streams + 256))
  hard=$(ulimit -H -n)
  [[ $hard == unlimited ]] || ((want <= hard)) || want=$hard
  (($(ulimit -S -n) >= want)) || ulimit -S -n "$want"
  again=("$0" --inner --runs "$runs" "${harness_args[@]}")
  case $server in
    standin) WAVORET_STANDIN_BINARY=$standin exec tools/standin/run -- "${again[@]}" ;;
    icecast) WAVORET_ICECAST_CLIENTS=$((2 * streams + 16)) exec tests/integration/icecast/with-icecast.sh "${again[@]}" ;;
    *) echo "station-load: --server is standin or icecast" >&2; exit 2 ;;
  esac
fi

results=$(mktemp /tmp/wavoret-station-load.XXXXXX)
trap 'rm -f "$results"' EXIT
status=0
for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then sides=(wavoret streamripper both); else sides=(streamripper wavoret both); fi
  for side in "${sides[@]}"; do
    echo "== run $run, $side" >&2
    "$harness" --side "$side" "${harness_args[@]}" | tee -a "$results" || status=1
  done
done

python3 - "$results" <<'PY'
import json, statistics, sys

runs = [json.loads(line[len("RESULT "):]) for line in open(sys.argv[1]) if line.startswith("RESULT ")]
if not runs:
    sys.exit(0)
first = runs[0]
print(f"\n{first['streams']} streams, {first['seconds']} s, {first['server']}; "
      f"{len(runs)} runs; load averages {', '.join(r['load_before'].split()[0] for r in runs)} at their starts")
figures = [
    ("CPU us per stream-second", "wavoret_cpu_us", "streamripper_cpu_us"),
    ("context switches per stream-second", "wavoret_switches", "streamripper_switches"),
    ("added KiB per stream (ours: RSS growth; streamripper: unique set)", "wavoret_added_kib", "streamripper_unique_kib"),
    ("whole-process PSS KiB per stream", "wavoret_pss_kib", "streamripper_pss_kib"),
    ("busiest thread of ours, % of a core", "wavoret_busiest_thread_pct", None),
    ("main thread of ours, % of a core", "wavoret_main_thread_pct", None),
    ("busiest core of the machine, % (shared with other work)", "busiest_core_pct", None),
    ("streams that did not start", "wavoret_not_started", None),
    ("streams failed / rippers running", "wavoret_failed", "streamripper_running"),
    ("bytes lost", "wavoret_lost", "streamripper_lost"),
]

def spread(values):
    return f"{statistics.median(values):9.1f} {min(values):9.1f} {max(values):9.1f}" if values else " " * 29

print(f"{'':66} {'wavoret: median min max':>29}   {'streamripper: median min max':>29}")
for kind, label in (("wavoret", "alone"), ("streamripper", "alone"), ("both", "side by side")):
    chosen = [r for r in runs if r["side"] == kind]
    if not chosen:
        continue
    print(f"-- {kind} {label} ({len(chosen)} runs)")
    for name, ours, theirs in figures:
        mine = [r.get(ours, 0) for r in chosen if ours and r["side"] != "streamripper"]
        other = [r[theirs] for r in chosen if theirs and r["side"] != "wavoret"]
        if mine or other:
            print(f"   {name:63} {spread(mine)}   {spread(other)}")
both = [r for r in runs if r["side"] == "both" and r["streamripper_cpu_us"] > 0]
if both:
    ratios = [r["wavoret_cpu_us"] / r["streamripper_cpu_us"] for r in both]
    print(f"CPU per stream-second, ours / streamripper's, side by side: median {statistics.median(ratios):.3f}, "
          f"min {min(ratios):.3f}, max {max(ratios):.3f}")
alone_ours = [r["wavoret_cpu_us"] for r in runs if r["side"] == "wavoret"]
alone_theirs = [r["streamripper_cpu_us"] for r in runs if r["side"] == "streamripper"]
if alone_ours and alone_theirs:
    print(f"CPU per stream-second, ours / streamripper's, medians of the alone runs: "
          f"{statistics.median(alone_ours) / statistics.median(alone_theirs):.3f}")
PY
exit "$status"
