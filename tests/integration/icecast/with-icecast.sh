#!/usr/bin/env bash
# Runs a test program against a throw-away icecast2 on loopback fed by an ffmpeg source: its own config,
# log folder, free port and passwords made here. icecast refuses to run as root, so under root the
# folder goes to an unprivileged user and the server runs as that user.
# The program gets WAVORET_ICECAST_STREAM (the mount's address), WAVORET_ICECAST_SERVER
# (http://127.0.0.1:PORT), WAVORET_ICECAST_MOUNT, WAVORET_ICECAST_ADMIN_USER and
# WAVORET_ICECAST_ADMIN_PASSWORD. WAVORET_ICECAST_CLIENTS sets the listener limit (20).
# Usage: with-icecast.sh PROGRAM [ARGS...]
set -euo pipefail

for arg in "$@"; do
  if [[ "$arg" == --gtest_list_tests ]]; then
    exec "$@"
  fi
done

for tool in icecast2 ffmpeg curl python3 openssl; do
  command -v "$tool" >/dev/null || { echo "with-icecast: $tool is not installed" >&2; exit 1; }
done

WORK=$(mktemp -d /tmp/wavoret-icecast.XXXXXX)
ICECAST_PID=
SOURCE_PID=
stop_all() {
  for pid in "$SOURCE_PID" "$ICECAST_PID"; do
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  SOURCE_PID=
  ICECAST_PID=
}
trap 'stop_all; rm -rf "$WORK"' EXIT
trap 'exit 130' INT TERM

PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
SOURCE_PASSWORD=$(openssl rand -hex 12)
ADMIN_PASSWORD=$(openssl rand -hex 12)
MOUNT=/wavoret.mp3
mkdir -p "$WORK/log"

cat > "$WORK/icecast.xml" <<XML
<icecast>
  <location>loopback</location>
  <admin>test@localhost</admin>
  <limits>
    <clients>${WAVORET_ICECAST_CLIENTS:-20}</clients>
    <sources>2</sources>
    <queue-size>524288</queue-size>
    <client-timeout>30</client-timeout>
    <header-timeout>15</header-timeout>
    <source-timeout>10</source-timeout>
    <burst-on-connect>1</burst-on-connect>
    <burst-size>65535</burst-size>
  </limits>
  <authentication>
    <source-password>$SOURCE_PASSWORD</source-password>
    <relay-password>$(openssl rand -hex 12)</relay-password>
    <admin-user>admin</admin-user>
    <admin-password>$ADMIN_PASSWORD</admin-password>
  </authentication>
  <hostname>127.0.0.1</hostname>
  <listen-socket>
    <port>$PORT</port>
    <bind-address>127.0.0.1</bind-address>
  </listen-socket>
  <fileserve>1</fileserve>
  <paths>
    <basedir>/usr/share/icecast2</basedir>
    <logdir>$WORK/log</logdir>
    <webroot>/usr/share/icecast2/web</webroot>
    <adminroot>/usr/share/icecast2/admin</adminroot>
    <pidfile>$WORK/icecast.pid</pidfile>
  </paths>
  <logging>
    <accesslog>access.log</accesslog>
    <errorlog>error.log</errorlog>
    <loglevel>3</loglevel>
  </logging>
  <security>
    <chroot>0</chroot>
  </security>
</icecast>
XML

# Twenty seconds of a 440 Hz tone at 128 kbit/s, looped by the source.
ffmpeg -nostdin -loglevel error -f lavfi -i "sine=frequency=440:duration=20:sample_rate=44100" -ac 2 \
  -c:a libmp3lame -b:a 128k "$WORK/song.mp3"

RUN_AS=()
if [[ $(id -u) -eq 0 ]]; then
  chown -R nobody:nogroup "$WORK"
  chmod 700 "$WORK"
  RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
"${RUN_AS[@]}" icecast2 -c "$WORK/icecast.xml" >"$WORK/log/stdout.log" 2>&1 &
ICECAST_PID=$!

server_up() { curl -s -o /dev/null "http://127.0.0.1:$PORT/status-json.xsl"; }
for _ in $(seq 100); do
  server_up && break
  kill -0 "$ICECAST_PID" 2>/dev/null || break
  sleep 0.1
done
if ! server_up; then
  echo "with-icecast: icecast2 did not start" >&2
  cat "$WORK/log/"*.log >&2 2>/dev/null || true
  exit 1
fi

ffmpeg -nostdin -loglevel error -re -stream_loop -1 -i "$WORK/song.mp3" -c:a copy -content_type audio/mpeg \
  -f mp3 "icecast://source:$SOURCE_PASSWORD@127.0.0.1:$PORT$MOUNT" &
SOURCE_PID=$!

mount_up() { curl -s "http://127.0.0.1:$PORT/status-json.xsl" | grep -q "\"listenurl\":\"[^\"]*$MOUNT\""; }
for _ in $(seq 100); do
  mount_up && break
  kill -0 "$SOURCE_PID" 2>/dev/null || break
  sleep 0.1
done
if ! mount_up; then
  echo "with-icecast: the ffmpeg source did not reach $MOUNT" >&2
  cat "$WORK/log/error.log" >&2 2>/dev/null || true
  exit 1
fi

export WAVORET_ICECAST_SERVER="http://127.0.0.1:$PORT"
export WAVORET_ICECAST_STREAM="http://127.0.0.1:$PORT$MOUNT"
export WAVORET_ICECAST_MOUNT="$MOUNT"
export WAVORET_ICECAST_ADMIN_USER=admin
export WAVORET_ICECAST_ADMIN_PASSWORD="$ADMIN_PASSWORD"
status=0
"$@" || status=$?
exit "$status"
