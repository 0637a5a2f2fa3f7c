#!/usr/bin/env bash
# with-keyring.sh CMD...: runs CMD against a throw-away Secret Service: a D-Bus session of its own,
# HOME and XDG_RUNTIME_DIR in a temporary folder, and gnome-keyring unlocked with a random password
# that nobody keeps. The keyring daemon ends with the session's bus.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 CMD..." >&2
    exit 2
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/wavoret-keyring.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
       XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" WAVORET_THROWAWAY_KEYRING=1

dbus-run-session -- bash -c '
    set -euo pipefail
    head -c 32 /dev/urandom | base64 | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    "$@"
' with-keyring "$@"
