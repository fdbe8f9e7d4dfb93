#!/usr/bin/env bash
# Under weston's desktop shell, which keeps a panel along the top and places new windows itself,
# the console still covers the output exactly: through XWayland, natively on Wayland and through
# SDL's Wayland driver where SDL is asked for it, it looks as it does on a plain X server of the
# same size, also once the clock has ticked, and prints nothing on stderr. weston runs nested in Xvfb, as the
# unprivileged user nobody when the test runs as root; without weston the test is skipped
# (exit code 77) with the reason.
# Usage: weston_desktop.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_setup weston "$program"

shot="$E2E_WORK/screen.png"
same_but_clock() { e2e_same_but_clock "$shot"; }

set -m
"${AS_USER[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$E2E_RUNTIME" \
  weston --backend=x11-backend.so --xwayland --use-pixman --width=1024 --height=768 \
  --socket=wayland-e2e >"$E2E_WORK/weston.log" 2>&1 &
WESTON_PID=$!
set +m
stop_weston() {
  local status=$?
  if [[ -n ${INSIDE_PID:-} ]]; then kill -KILL "$INSIDE_PID" 2>/dev/null || true; fi
  kill -TERM "$WESTON_PID" 2>/dev/null || true
  return "$status"
}
trap 'stop_weston; e2e_cleanup' EXIT

xwayland_display() { grep -o 'listening on display :[0-9]*' "$E2E_WORK/weston.log" | grep -o ':[0-9]*'; }
e2e_wait_until xwayland_display >/dev/null || e2e_fail "weston did not start: $(tail -5 "$E2E_WORK/weston.log")"

# run_inside WHAT ENV...: the console in weston's session, until it looks as the reference.
# weston draws the pointer into its output, so the console hides it from the start.
run_inside() {
  local what=$1
  shift
  "${AS_USER[@]}" env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$E2E_RUNTIME" "$@" \
    "$program" --show-frame --hide-cursor 0 >"$E2E_WORK/inside.out" 2>"$E2E_WORK/inside.err" &
  local pid=$!
  INSIDE_PID=$pid  # setpriv and env each run the next program in their place
  e2e_wait_until same_but_clock ||
    e2e_fail "$what: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ; $(cat "$E2E_WORK/inside.err")"
  echo "ok: $what: the console covers the output as on X11"
  # The clock's next ticks, natively shown in a sub-surface above the window, land on the clock.
  sleep 2
  same_but_clock ||
    e2e_fail "$what: after the clock ticked: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ"
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  e2e_expect "$what: exit code" 0 "$status"
  # Nothing but the console speaks on its stderr: SDL's decoration library stays unloaded.
  e2e_expect "$what: stderr" "" "$(cat "$E2E_WORK/inside.err")"
}

run_inside "through XWayland" DISPLAY="$(xwayland_display)"
run_inside "on Wayland" WAYLAND_DISPLAY=wayland-e2e
run_inside "through SDL's Wayland driver" WAYLAND_DISPLAY=wayland-e2e SDL_VIDEODRIVER=wayland
