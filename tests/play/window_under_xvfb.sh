#!/usr/bin/env bash
# The game in a real window on a virtual X display, twice as dense as its points, driven by the X server's
# mouse and keyboard through every widget of the showcase page.
#   window_under_xvfb.sh PILOT SCRIPT
# The pictures stay in $TALVYN_SHOTS (a new temporary folder by default), for a person to look at.
set -euo pipefail
pilot=$(realpath "$1")
script=$(realpath "$2")
shots=${TALVYN_SHOTS:-$(mktemp -d)}
mkdir -p "$shots"
echo "pictures in $shots" >&2
cd "$shots"
rm -f ready-drive.png drive.png window.png

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$display_file")" SDL_VIDEODRIVER=x11 TALVYN_PIXEL_DENSITY=2

# Places are the page's layout on a 1280x720 picture, halved into the 640x360 window's points, from its top
# left: x = canvas x / 2, y = (720 - canvas y) / 2.
wait_for() { for _ in $(seq 600); do [ -s "$1" ] && return; sleep 0.1; done; echo "no $1" >&2; exit 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.15 click 1 sleep 0.5; }
drag() {  # from x1 y1 to x2 y2 in eight steps
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.15 mousedown 1 sleep 0.2
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8)) sleep 0.08
  done
  xdotool mouseup 1 sleep 0.5
}
(
  window=$(xdotool search --sync --name Talvyn | head -n 1)
  xdotool windowfocus --sync "$window" || true
  wait_for ready-drive.png
  click 126 134                          # the main button
  click 126 198                          # the headlights switch: off
  drag 132 253 236 253                   # the time slider's knob, to the far right
  click 126 310                          # the name field
  xdotool type --delay 120 Xvfb
  wait_for drive.png
  click 177 86                           # the garage tab
  click 126 130                          # the gearbox dropdown
  click 126 202                          # its second option
  drag 126 254 126 174                   # the parts list, scrolled up
  sleep 1
  click 126 258                          # the last part, shown by the scrolling
  click 210 318                          # the next paint
  click 188 42                           # the language button
) &
"$pilot" --size 640x360 "$script" | tee state.json
grep -q '"Headlights":0' state.json
