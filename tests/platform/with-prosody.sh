#!/usr/bin/env bash
# Runs a test program against a throw-away prosody on loopback: its own config, data and certificates
# in a temporary folder, TLS from a throw-away CA that SSL_CERT_FILE makes the only trusted one.
# Hosts: wavoret.test (accounts receiver, sender; a certificate naming it), mismatch.test (account
# user; served with the wavoret.test certificate), plain.test (account user; no TLS offered).
# The program gets WAVORET_XMPP_PORT, WAVORET_XMPP_PASSWORD (every account's), WAVORET_XMPP_OTHER_CA
# (a CA that signed nothing here), WAVORET_PROSODY_CONFIG and WAVORET_PROSODY_PID.
# Usage: with-prosody.sh PROGRAM [ARGS...]; listing the tests needs no server.
set -euo pipefail

for arg in "$@"; do
  if [[ "$arg" == --gtest_list_tests ]]; then
    exec "$@"
  fi
done

WORK=$(mktemp -d /tmp/wavoret-prosody.XXXXXX)
PROSODY_PID=
stop_prosody() {
  if [[ -n "$PROSODY_PID" ]] && kill -0 "$PROSODY_PID" 2>/dev/null; then
    kill "$PROSODY_PID" 2>/dev/null || true
    wait "$PROSODY_PID" 2>/dev/null || true
  fi
  PROSODY_PID=
}
trap 'stop_prosody; rm -rf "$WORK"' EXIT

mkdir -p "$WORK/data" "$WORK/certs"
chmod 700 "$WORK/data"

ca() {  # ca NAME: a self-signed CA
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj "/CN=$1" \
    -keyout "$WORK/certs/$1.key" -out "$WORK/certs/$1.pem" 2>/dev/null
}
ca test-ca
ca other-ca
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "/CN=wavoret.test" \
  -keyout "$WORK/certs/wavoret.test.key" -out "$WORK/certs/wavoret.test.csr" 2>/dev/null
printf 'subjectAltName=DNS:wavoret.test\nextendedKeyUsage=serverAuth\n' > "$WORK/certs/ext.cnf"
openssl x509 -req -in "$WORK/certs/wavoret.test.csr" -CA "$WORK/certs/test-ca.pem" \
  -CAkey "$WORK/certs/test-ca.key" -CAcreateserial -days 2 -extfile "$WORK/certs/ext.cnf" \
  -out "$WORK/certs/wavoret.test.crt" 2>/dev/null

PASSWORD=$(openssl rand -hex 12)
CONFIG="$WORK/prosody.cfg.lua"
SSL="{ certificate = \"$WORK/certs/wavoret.test.crt\"; key = \"$WORK/certs/wavoret.test.key\" }"

write_config() {  # write_config PORT
  cat > "$CONFIG" <<EOF
run_as_root = true
pidfile = "$WORK/prosody.pid"
data_path = "$WORK/data"
certificates = "$WORK/certs"
log = { info = "$WORK/prosody.log" }
interfaces = { "127.0.0.1" }
c2s_ports = { $1 }
c2s_direct_tls_ports = {}
s2s_ports = {}
http_ports = {}
https_ports = {}
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "presence", "message", "offline", "admin_shell" }
modules_disabled = { "s2s" }
authentication = "internal_hashed"
c2s_require_encryption = true
ssl = $SSL

VirtualHost "wavoret.test"
  ssl = $SSL
VirtualHost "mismatch.test"
  ssl = $SSL
VirtualHost "plain.test"
  modules_disabled = { "tls" }
  c2s_require_encryption = false
  allow_unencrypted_plain_auth = true
EOF
}

write_config 0
for account in receiver@wavoret.test sender@wavoret.test user@mismatch.test user@plain.test; do
  prosodyctl --config "$CONFIG" register "${account%@*}" "${account#*@}" "$PASSWORD" >/dev/null 2>&1
done

# Ready when its log says it listens. prosody keeps running when a parallel test took the port in the
# meantime; it is then stopped and started again on another port.
start_prosody() {
  PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  write_config "$PORT"
  : > "$WORK/prosody.log"
  prosody --config "$CONFIG" -F >"$WORK/prosody.out" 2>&1 &
  PROSODY_PID=$!
  for _ in $(seq 200); do
    if grep -q "Activated service 'c2s' on \[127.0.0.1\]:$PORT" "$WORK/prosody.log"; then
      return 0
    fi
    if grep -q "Failed to open server port" "$WORK/prosody.log" || ! kill -0 "$PROSODY_PID" 2>/dev/null; then
      break
    fi
    sleep 0.05
  done
  stop_prosody
  return 1
}
started=
for _ in 1 2 3 4 5; do
  if start_prosody; then
    started=1
    break
  fi
done
if [[ -z "$started" ]]; then
  echo "prosody did not start:" >&2
  cat "$WORK/prosody.out" "$WORK/prosody.log" >&2 2>/dev/null || true
  exit 1
fi

status=0
SSL_CERT_FILE="$WORK/certs/test-ca.pem" SSL_CERT_DIR="$WORK/certs/none" \
WAVORET_XMPP_PORT=$PORT WAVORET_XMPP_PASSWORD=$PASSWORD WAVORET_XMPP_OTHER_CA="$WORK/certs/other-ca.pem" \
WAVORET_PROSODY_CONFIG="$CONFIG" WAVORET_PROSODY_PID=$PROSODY_PID \
  "$@" || status=$?
if [[ $status -ne 0 ]]; then
  echo "--- prosody log" >&2
  cat "$WORK/prosody.log" >&2 2>/dev/null || true
fi
exit $status
