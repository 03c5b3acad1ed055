# A private web backend and room on loopback, for the game or a test to talk to. Source it, then
#   start_private_backend BACKEND_PROGRAM DATA_DIR [PORT]
# starts the backend on a free port (or on PORT, to start it again where it was) with its accounts in DATA_DIR
# and sets BACKEND_URL (https://localhost:PORT), BACKEND_CA (the certificate the backend made, the only one to
# trust) and BACKEND_PID;
#   start_private_room ROOM_PROGRAM MAP [PORT]
# then starts one room of that map on a free port (or on PORT), listed with that backend, and sets ROOM_PORT and
# ROOM_PID. stop_private_room and stop_private_backend end them; they run until then. When PRIVATE_SERVER_LOGS
# names a folder, each server's output is kept there, in a file of its own.

# Runs a server program in the background and waits for its "listening on ADDR:PORT" line. Sets LISTENING_PORT
# and LISTENING_PID; fails, with the program's output, when it ends first or never says where it listens.
start_listening_program() {
  local what=$1 log line
  shift
  log=$(mktemp "${PRIVATE_SERVER_LOGS:-${TMPDIR:-/tmp}}/server.XXXXXX")
  "$@" >"$log" 2>&1 &
  LISTENING_PID=$!
  line=
  for _ in $(seq 200); do
    line=$(grep -m 1 -o 'listening on [^ ]*' "$log" || true)
    [ -n "$line" ] && break
    if ! kill -0 "$LISTENING_PID" 2>/dev/null; then
      echo "the $what did not start:" >&2
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    sleep 0.05
  done
  [ -n "${PRIVATE_SERVER_LOGS:-}" ] || rm -f "$log"
  if [ -z "$line" ]; then
    echo "the $what did not say where it listens" >&2
    stop_listening_program "$LISTENING_PID"
    return 1
  fi
  LISTENING_PORT=${line##*:}
}

stop_listening_program() {
  if [ -n "${1:-}" ]; then
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}

start_private_backend() {
  local program=$1 folder=$2 port=${3:-0}
  mkdir -p "$folder"
  start_listening_program "web backend" "$program" --data-dir "$folder" --port "$port" || return 1
  BACKEND_PID=$LISTENING_PID
  BACKEND_URL="https://localhost:$LISTENING_PORT"
  BACKEND_CA="$folder/cert.pem"
}

stop_private_backend() {
  stop_listening_program "${BACKEND_PID:-}"
  BACKEND_PID=
}

start_private_room() {
  local program=$1 map=$2 port=${3:-0}
  start_listening_program "room" "$program" --map "$map" --port "$port" --backend "$BACKEND_URL" --ca-file "$BACKEND_CA" ||
    return 1
  ROOM_PID=$LISTENING_PID
  ROOM_PORT=$LISTENING_PORT
}

stop_private_room() {
  stop_listening_program "${ROOM_PID:-}"
  ROOM_PID=
}
