#!/usr/bin/env bash
# A whole-game script against a real web backend on a temporary folder:
#   with_backend.sh [--secret TEXT]... BACKEND PILOT SCRIPT [PILOT OPTIONS...]
# The pilot gets the backend's address and its certificate, the only one it trusts. When the script takes a shot
# named "backend-down.png", the backend is stopped, and the script goes on without it. Each secret (a password
# the script types) must appear afterwards neither in the game's log nor in its stores, in the clear or as the
# digest the game sends in its place.
set -euo pipefail
secrets=()
while [ "${1:-}" = --secret ]; do
  secrets+=("$2")
  shift 2
done
backend=$(realpath "$1")
pilot=$(realpath "$2")
script=$(realpath "$3")
shift 3
work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/private-backend.sh"
watcher=
cleanup() {
  # The watcher is gone already once the backend was stopped.
  if [ -n "$watcher" ]; then kill "$watcher" 2>/dev/null || true; fi
  stop_private_backend
  rm -rf "$work"
}
trap cleanup EXIT
start_private_backend "$backend" "$work/backend"
cd "$work"
(
  while [ ! -e backend-down.png ]; do sleep 0.05; done
  kill -TERM "$BACKEND_PID"
) &
watcher=$!
status=0
"$pilot" --data-dir "$work/game" --backend "$BACKEND_URL" --ca-file "$BACKEND_CA" "$@" "$script" 2>&1 |
  tee "$work/pilot.log" || status=$?
for secret in "${secrets[@]}"; do
  digest=$(printf %s "$secret" | md5sum | cut -d' ' -f1)
  for text in "$secret" "$digest"; do
    if grep -rqF -- "$text" "$work/game" "$work/pilot.log"; then
      echo "a secret is kept or logged in the clear: $(grep -rlF -- "$text" "$work/game" "$work/pilot.log")" >&2
      status=1
    fi
  done
done
exit "$status"
