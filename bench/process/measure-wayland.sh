#!/usr/bin/env bash
# Resident memory of the console natively on Wayland, beside the same console through XWayland
# in the same compositor and the same run (the anchor; with the XWayland server's own, which
# holds the window's pixels a second time), and beside SDL's Wayland driver (asked for with
# SDL_VIDEODRIVER=wayland), which loads the GL stack: under cage and sway nested in Xvfb, at
# 1024 x 768 and 1920 x 1080, with the bars shown, once the frame has settled: natively the
# buffers that the compositor does not hold give their pages back 5 s after the last whole frame,
# with the clock's next tick, so the figure is taken 8 s after the start. Then the first
# frame under sway at 1920 x 1080 (the size of the Xvfb, which the output then covers), natively
# and through XWayland, median of five starts each, taken in turn (the
# first start through XWayland starts the XWayland server too). As root the compositors run as
# the unprivileged user nobody.
# Prints a table and exits non-zero when the native figure is over its goal.
# Usage: bench/process/measure-wayland.sh [BUILD_DIR]   (default: build)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=bench/process/lib.sh
source "$root/bench/process/lib.sh"

build=$(cd "${1:-$root/build}" && pwd)
program="$build/opconsole"
readonly GOAL_RATIO=1.15
readonly SETTLE_SECONDS=8

resident_mb() {
  awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

e2e_compositor_user cage "$program"
command -v sway >/dev/null || e2e_skip "sway is not installed (apt-get install sway)"
e2e_start_xvfb 1920x1080

# The console in each way: natively, through XWayland, through SDL's Wayland driver.
launch_as() {
  case $1 in
    native) echo "env -u DISPLAY $program --show-frame" ;;
    xwayland) echo "$program --show-frame" ;;
    sdl) echo "env -u DISPLAY SDL_VIDEODRIVER=wayland $program --show-frame" ;;
  esac
}

# settled_mb PID_FILE: once the console has shown its frame for a while, its resident memory,
# and the XWayland server's where one runs (the console's frame lies there a second time).
settled_mb() {
  e2e_wait_until test -s "$1" || e2e_fail "the console did not start"
  local pid server
  pid=$(cat "$1")
  sleep "$SETTLE_SECONDS"
  e2e_running "$pid" || e2e_fail "the console ended early: $(cat "$E2E_WORK/inside.err" 2>/dev/null)"
  server=$(pgrep -u "$(stat -c %u "$E2E_RUNTIME")" -x Xwayland | head -n 1 || true)
  echo "$(resident_mb "$pid") ${server:+$(resident_mb "$server")}"
}

# The output's window on the Xvfb, which the nested compositor follows when it is resized.
output_window() {
  xwininfo -root -children | awk '/"wlroots - X11-1"/ { print $1; found = 1 } END { exit !found }'
}

# cage_mb WAY WIDTH HEIGHT: cage's one client, started once the output has the size.
cage_mb() {
  local go="$E2E_WORK/go" pid_file="$E2E_WORK/cage.pid" window
  rm -f "$go" "$pid_file"
  "${AS_USER[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$E2E_RUNTIME" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman \
    cage -- sh -c 'while [ ! -e "$1" ]; do sleep 0.05; done; $2 2>"$3/inside.err" &
                   echo $! >"$4"; wait' sh "$go" "$(launch_as "$1")" "$E2E_WORK" "$pid_file" \
    >"$E2E_WORK/cage.log" 2>&1 &
  local cage=$!
  e2e_wait_until output_window >/dev/null || e2e_fail "cage did not start: $(tail -3 "$E2E_WORK/cage.log")"
  window=$(output_window)
  xdotool windowsize "$window" "$2" "$3"
  touch "$go"
  settled_mb "$pid_file"
  kill -TERM "$cage" 2>/dev/null
  wait "$cage" 2>/dev/null || true
}

# sway_mb WAY WIDTH HEIGHT: started by sway, on its one output set to the size.
sway_mb() {
  "${SWAY[@]}" output X11-1 resolution "$2x$3" >/dev/null
  # shellcheck disable=SC2046
  e2e_sway_exec $(launch_as "$1")
  settled_mb "$SWAY_PID_FILE"
  e2e_sway_stop
}

printf '%-10s %-10s %10s %12s %6s %15s %14s\n' compositor screen native XWayland ratio \
  "its server" "SDL's Wayland"
worst=0
# row COMPOSITOR SIZE MEASURE: one line of the table, the three ways measured in turn.
row() {
  local width=${2%x*} height=${2#*x} native anchor sdl ratio
  read -r native _ < <("$3" native "$width" "$height")
  read -r anchor server < <("$3" xwayland "$width" "$height")
  read -r sdl _ < <("$3" sdl "$width" "$height")
  ratio=$(awk -v a="$native" -v b="$anchor" 'BEGIN { printf "%.2f\n", a / b }')
  printf '%-10s %-10s %7s MB %9s MB %6s %12s MB %11s MB\n' "$1" "$2" "$native" "$anchor" \
    "$ratio" "${server:-?}" "$sdl"
  worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
}
row cage 1024x768 cage_mb
row cage 1920x1080 cage_mb
# sway's outputs show the root's colour where no window lies, so that the probe tells its first
# frame there as on a bare X server.
e2e_sway_start 1 "output * bg #$E2E_ROOT_COLOUR solid_color"
row sway 1024x768 sway_mb
row sway 1920x1080 sway_mb

# first_frame_ms WAY: from asking sway to start the console to its first frame on the output,
# and the processor time it had taken then.
first_frame_ms() {
  local shown processor_ns started
  coproc PROBE { "$build/bench/process/first_frame_probe" "$E2E_ROOT_COLOUR" 20000 cpu 2>"$E2E_WORK/probe.log"; }
  read -r _ <&"${PROBE[0]}" || e2e_fail "the probe did not start: $(<"$E2E_WORK/probe.log")"
  started=${EPOCHREALTIME/./}
  # shellcheck disable=SC2046
  e2e_sway_exec $(launch_as "$1")
  cat "$SWAY_PID_FILE" >&"${PROBE[1]}"
  read -r shown processor_ns <&"${PROBE[0]}" ||
    e2e_fail "$1: no first frame: $(<"$E2E_WORK/probe.log"); stderr: $(cat "$SWAY_STDERR_FILE")"
  wait "$PROBE_PID" || true
  e2e_sway_stop
  awk -v us=$((shown - started)) -v ns="$processor_ns" 'BEGIN { printf "%.0f %.1f\n", us / 1000, ns / 1e6 }'
}

"${SWAY[@]}" output X11-1 resolution 1920x1080 >/dev/null
: >"$E2E_WORK/native.first"
: >"$E2E_WORK/xwayland.first"
for ((start = 1; start <= 5; start++)); do
  first_frame_ms native >>"$E2E_WORK/native.first"
  first_frame_ms xwayland >>"$E2E_WORK/xwayland.first"
done
for way in native xwayland; do
  printf 'first frame under sway at 1920 x 1080, %s: %s ms (processor %s ms), median of 5\n' "$way" \
    "$(cut -d' ' -f1 "$E2E_WORK/$way.first" | median)" "$(cut -d' ' -f2 "$E2E_WORK/$way.first" | median)"
done
echo "goal: native at most $GOAL_RATIO times XWayland's; worst ratio $worst"
awk -v w="$worst" -v g="$GOAL_RATIO" 'BEGIN { exit !(w <= g) }'
