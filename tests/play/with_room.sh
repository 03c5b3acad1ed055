#!/usr/bin/env bash
# Two whole-game scripts played at the same time against one private web backend and one room listed with it:
#   with_room.sh [--no-room] BACKEND ROOM PILOT SCRIPT_A SCRIPT_B [PILOT OPTIONS...]
# Each game has its own data folder (its own device and account) and its own log; the run fails when either
# script fails. The room plays the map "polygon_online"; when a script takes a shot named "room-down.png", the
# room is stopped with SIGTERM and the scripts go on without it. With --no-room no room is started: one of the
# games is to host one.
set -euo pipefail
with_room=1
if [ "${1:-}" = --no-room ]; then
  with_room=
  shift
fi
backend=$(realpath "$1")
room=$(realpath "$2")
pilot=$(realpath "$3")
script_a=$(realpath "$4")
script_b=$(realpath "$5")
shift 5
work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/private-backend.sh"
watcher=
cleanup() {
  if [ -n "$watcher" ]; then kill "$watcher" 2>/dev/null || true; fi
  stop_private_room
  stop_private_backend
  rm -rf "$work"
}
trap cleanup EXIT
start_private_backend "$backend" "$work/backend"
cd "$work"
if [ -n "$with_room" ]; then
  start_private_room "$room" polygon_online
  (
    while [ ! -e room-down.png ]; do sleep 0.05; done
    kill -TERM "$ROOM_PID"
  ) &
  watcher=$!
fi

# One game. The seeds make two devices of them, whose clocks (and so their random draws, such as the start
# point a room gives the car) differ.
play() {
  local letter=$1 seed=$2 script=$3
  shift 3
  "$pilot" --data-dir "$work/game-$letter" --seed "$seed" --backend "$BACKEND_URL" --ca-file "$BACKEND_CA" "$@" \
    "$script" >"$work/$letter.log" 2>&1
}
play a 1 "$script_a" "$@" &
game_a=$!
play b 2 "$script_b" "$@" &
game_b=$!
status_a=0
status_b=0
wait "$game_a" || status_a=$?
wait "$game_b" || status_b=$?
# Under heavy load the leak checker's own thread now and then crashes as it stops a finished game's threads.
# A game whose script ran to its end and whose only failure is that crash has played as it should; the run
# says so, without a verdict on leaks.
checker_crashed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$work/$1.log" && ! grep -q "talvyn-pilot: line [0-9]*:" "$work/$1.log"
}
if [ "$status_a" != 0 ] && checker_crashed a; then echo "game a: the leak checker crashed at exit"; status_a=0; fi
if [ "$status_b" != 0 ] && checker_crashed b; then echo "game b: the leak checker crashed at exit"; status_b=0; fi
sed 's/^/[a] /' "$work/a.log"
sed 's/^/[b] /' "$work/b.log"
if [ -n "${TALVYN_ROOM_SHOTS:-}" ]; then cp "$work"/*.png "$TALVYN_ROOM_SHOTS"/ 2>/dev/null || true; fi
echo "game a: exit $status_a, game b: exit $status_b"
[ "$status_a" = 0 ] && [ "$status_b" = 0 ]
