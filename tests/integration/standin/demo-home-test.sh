#!/usr/bin/env bash
# demo-home-test.sh WAVORET: the application started as the demo starts it (inside the stand-in's start script,
# with-keyring.sh and scripts/demo-home) keeps songs as short as the stand-in's shortest, and its dashboard's web
# band loads the service's page over the stand-in's authority.
set -euo pipefail
wavoret=$1

QT_QPA_PLATFORM=offscreen "$wavoret" > "$HOME/wavoret.log" 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true' EXIT

asked() {
  curl -fsS "$WAVORET_STANDIN_CONTROL/requests?path=/dialog/welcome.html" |
    python3 -c 'import json, sys; sys.exit(0 if json.load(sys.stdin) else 1)'
}
for _ in $(seq 60); do
  asked && break
  kill -0 "$app" 2>/dev/null || { echo "the application ended:"; cat "$HOME/wavoret.log"; exit 1; }
  sleep 1
done
asked || { echo "the web band never asked for the service's page"; exit 1; }

shortest=$(curl -fsS "$WAVORET_STANDIN_CONTROL/stations" | python3 -c '
import json, sys
lengths = []
for station in json.load(sys.stdin):
    starts = sorted(song["loopOffset"] for song in station["songs"]) + [station["loopBytes"]]
    lengths += [(b - a) / (station["bitrate"] * 125) for a, b in zip(starts, starts[1:])]
print(int(min(lengths)))')
kept=$(sed -n 's/^MinimumLengthOfRecordedSong=//p' "$XDG_CONFIG_HOME/wavoret/settings.ini")
if [ -z "$kept" ] || [ "$kept" -ge "$shortest" ]; then
  echo "songs kept from ${kept:-?} s on, the stand-in's shortest lasts $shortest s"
  exit 1
fi
echo "the page loaded; songs kept from $kept s on, the shortest lasts $shortest s"
