#!/usr/bin/env bash
# The game in a real window on a virtual X display, driven by a mouse click that the X server delivers.
#   window_under_xvfb.sh PILOT SCRIPT
set -euo pipefail
pilot=$1
script=$2

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$display_file")" SDL_VIDEODRIVER=x11

# The language button's centre, in window pixels from the top left, on the 1280x720 showcase page.
(
  window=$(xdotool search --sync --name Talvyn | head -n 1)
  sleep 3
  xdotool mousemove --window "$window" 189 245 click 1
) &
"$pilot" --size 1280x720 "$script"
