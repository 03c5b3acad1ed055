# A private web backend on loopback, for the game or a test to talk to. Source it, then
#   start_private_backend BACKEND_PROGRAM DATA_DIR
# starts the backend on a free port with its accounts in DATA_DIR and sets BACKEND_URL (https://localhost:PORT),
# BACKEND_CA (the certificate the backend made, the only one to trust) and BACKEND_PID. stop_private_backend ends
# it; it runs until then.

start_private_backend() {
  local program=$1 folder=$2 log line
  mkdir -p "$folder"
  log=$(mktemp)
  "$program" --data-dir "$folder" --port 0 >"$log" 2>&1 &
  BACKEND_PID=$!
  for _ in $(seq 200); do
    line=$(grep -m 1 -o 'listening on [^ ]*' "$log" || true)
    [ -n "$line" ] && break
    if ! kill -0 "$BACKEND_PID" 2>/dev/null; then
      echo "the web backend did not start:" >&2
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    sleep 0.05
  done
  rm -f "$log"
  if [ -z "$line" ]; then
    echo "the web backend did not say where it listens" >&2
    stop_private_backend
    return 1
  fi
  BACKEND_URL="https://localhost:${line##*:}"
  BACKEND_CA="$folder/cert.pem"
}

stop_private_backend() {
  if [ -n "${BACKEND_PID:-}" ]; then
    kill -TERM "$BACKEND_PID" 2>/dev/null || true
    wait "$BACKEND_PID" 2>/dev/null || true
    BACKEND_PID=
  fi
}
