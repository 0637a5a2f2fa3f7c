#!/usr/bin/env bash
# with-audio.sh CMD...: runs CMD with a D-Bus session of its own and a PulseAudio server whose default
# sink is a null sink, HOME and XDG_RUNTIME_DIR in a temporary folder. CMD finds the sink's name in
# WAVORET_AUDIO_SINK; `parec -d "$WAVORET_AUDIO_SINK.monitor"` records what really played.
# PulseAudio is stopped by its pid when CMD ends. Only CMD writes to the wrapper's output: the D-Bus daemon,
# the services it starts and PulseAudio write to a log, so none of them can keep a caller waiting for the
# output to close.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 CMD..." >&2
    exit 2
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/wavoret-audio.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
       XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" WAVORET_AUDIO_SINK=wavoret_null

# GStreamer scans its plugins in the process itself: no scanner child that could outlive the test.
export GST_REGISTRY_FORK=no

# No client may start a second server of its own: it would outlive the test and hold its output open.
printf 'autospawn = no\n' > "$home/client.conf"
export PULSE_CLIENTCONFIG="$home/client.conf"

cat > "$home/audio.pa" <<EOF
load-module module-native-protocol-unix
load-module module-null-sink sink_name=$WAVORET_AUDIO_SINK rate=44100 channels=2
set-default-sink $WAVORET_AUDIO_SINK
EOF

# CMD reopens the wrapper's own output by path: no descriptor of it is handed to the daemon.
export WAVORET_AUDIO_OUT="/proc/$$/fd/1" WAVORET_AUDIO_ERR="/proc/$$/fd/2"
status=0
dbus-run-session -- bash -c '
    set -euo pipefail
    pulseaudio -n -F "$HOME/audio.pa" --system=false --exit-idle-time=-1 --disallow-exit --daemonize=no \
        --log-target=file:"$HOME/pulseaudio.log" </dev/null >/dev/null 2>&1 &
    pulse=$!
    # a server that does not end on the signal within 5 s is killed: the wrapper never waits for ever
    trap "kill $pulse 2>/dev/null || true; for _ in \$(seq 50); do kill -0 $pulse 2>/dev/null || break; sleep 0.1; done; \
          kill -9 $pulse 2>/dev/null || true; wait $pulse 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        kill -0 $pulse 2>/dev/null || { cat "$HOME/pulseaudio.log" >&2; exit 1; }
        sleep 0.1
    done
    pactl info >/dev/null
    "$@" >>"$WAVORET_AUDIO_OUT" 2>>"$WAVORET_AUDIO_ERR"
' with-audio "$@" </dev/null >"$home/session.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] && [ -s "$home/session.log" ]; then
    echo "with-audio: ended with $status; the session's log:" >&2
    tail -n 40 "$home/session.log" >&2
fi
exit "$status"
