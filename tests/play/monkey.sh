#!/usr/bin/env bash
# The random player against a private web backend and a room listed with it, each of which it loses now and then:
#   monkey.sh BACKEND ROOM PILOT SEED SECONDS [PILOT OPTIONS...]
# The pilot plays `monkey SEED SECONDS with-servers` from the first start of a new device. When it asks for a
# server to be stopped or started again (the files of src/content/pilot/monkey_servers.h), that is done here, on
# the server's own port. The run fails when the pilot fails, and when a server ended on its own or did not stop
# cleanly on SIGTERM (a crash, a sanitizer's report, a leak); the servers' output is shown then.
set -euo pipefail
backend=$(realpath "$1")
room=$(realpath "$2")
pilot=$(realpath "$3")
seed=$4
seconds=$5
shift 5
work=$(mktemp -d)
mkdir "$work/servers"
export PRIVATE_SERVER_LOGS="$work/servers"
. "$(dirname "$0")/../../scripts/private-backend.sh"
cleanup() {
  stop_private_room
  stop_private_backend
  rm -rf "$work"
}
trap cleanup EXIT

failed=
# Stops a server that should still be running, and checks that it ends cleanly: "NAME" "PID".
stop_checked() {
  local code=0
  if ! kill -0 "$2" 2>/dev/null; then
    echo "the $1 ended on its own" >&2
    failed=1
  fi
  kill -TERM "$2" 2>/dev/null || true
  wait "$2" || code=$?
  if [ "$code" != 0 ]; then
    echo "the $1 stopped with status $code" >&2
    failed=1
  fi
}

start_private_backend "$backend" "$work/backend"
backend_port=${BACKEND_URL##*:}
start_private_room "$room" polygon_online
room_port=$ROOM_PORT
cd "$work"

# What the player asked for: "lose-NAME" there while it wants the server gone, "NAME-lost" the answer.
serve() {
  local name=$1
  if [ -e "lose-$name" ] && [ ! -e "$name-lost" ]; then
    case $name in
      backend) stop_checked "web backend" "$BACKEND_PID" && BACKEND_PID= ;;
      room) stop_checked room "$ROOM_PID" && ROOM_PID= ;;
    esac
    touch "$name-lost"
  elif [ ! -e "lose-$name" ] && [ -e "$name-lost" ]; then
    case $name in
      backend) start_private_backend "$backend" "$work/backend" "$backend_port" || failed=1 ;;
      room) start_private_room "$room" polygon_online "$room_port" || failed=1 ;;
    esac
    rm -f "$name-lost"
  fi
}

(
  status=0
  printf 'start\nmonkey %s %s with-servers\n' "$seed" "$seconds" |
    "$pilot" --data-dir "$work/game" --seed "$seed" --backend "$BACKEND_URL" --ca-file "$BACKEND_CA" "$@" - ||
    status=$?
  echo "$status" >"$work/pilot-status"
) 2>&1 | tee "$work/pilot.log" &
player=$!
while [ ! -e "$work/pilot-status" ]; do
  serve backend
  serve room
  sleep 0.1
done
wait "$player"
status=$(cat "$work/pilot-status")
[ -z "$ROOM_PID" ] || stop_checked room "$ROOM_PID"
ROOM_PID=
[ -z "$BACKEND_PID" ] || stop_checked "web backend" "$BACKEND_PID"
BACKEND_PID=
if [ -n "$failed" ]; then
  for log in "$work"/servers/*; do
    echo "--- $log" >&2
    cat "$log" >&2
  done
fi
echo "pilot: exit $status"
[ "$status" = 0 ] && [ -z "$failed" ]
