#!/usr/bin/env bash
# A whole-game script against a real web backend on a temporary folder:
#   with_backend.sh BACKEND PILOT SCRIPT [PILOT OPTIONS...]
# The pilot gets the backend's address and its certificate, the only one it trusts. When the script takes a shot
# named "backend-down.png", the backend is stopped, and the script goes on without it.
set -euo pipefail
backend=$(realpath "$1")
pilot=$(realpath "$2")
script=$(realpath "$3")
shift 3
work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/private-backend.sh"
watcher=
cleanup() {
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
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
"$pilot" --data-dir "$work/game" --backend "$BACKEND_URL" --ca-file "$BACKEND_CA" "$@" "$script"
