#!/usr/bin/env bash
# On Wayland alone (WAYLAND_DISPLAY set, no DISPLAY) the console starts under cage, the kiosk
# compositor, nested in Xvfb: it covers cage's output exactly with the full-screen state, shows
# the frame, answers clicks made through cage, and SIGTERM ends it with exit code 0. cage refuses to run as root, so as root it
# runs as the unprivileged user nobody; where cage is missing or that is impossible the test is
# skipped (exit code 77) with the reason.
# Usage: wayland_cage.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_setup cage "$program"

shot="$E2E_WORK/screen.png"
same_but_clock() { e2e_same_but_clock "$shot"; }

status_file="$E2E_WORK/status"
pid_file="$E2E_WORK/pid"
# cage gives its one client WAYLAND_DISPLAY and, for XWayland, DISPLAY; without DISPLAY SDL can
# only take Wayland.
set -m
"${AS_USER[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$E2E_RUNTIME" \
  WLR_BACKENDS=x11 WLR_RENDERER=pixman \
  cage -- sh -c 'env -u DISPLAY "$0" --show-frame 2>"$1/wayland-stderr" & echo $! >"$1/pid"; wait $!
                 echo $? >"$1/status"' "$program" "$E2E_WORK" >"$E2E_WORK/cage.log" 2>&1 &
CAGE_PID=$!
set +m
stop_cage() {
  local status=$?
  if [[ -s $pid_file ]]; then kill -KILL "$(cat "$pid_file")" 2>/dev/null || true; fi
  kill -TERM "$CAGE_PID" 2>/dev/null || true
  return "$status"
}
trap 'stop_cage; e2e_cleanup' EXIT

has_pid() { [[ -s $pid_file ]]; }
e2e_wait_until has_pid || e2e_fail "cage did not start the console: $(tail -5 "$E2E_WORK/cage.log")"
e2e_wait_until same_but_clock ||
  e2e_fail "on Wayland the console looks different: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ; cage: $(grep -v "X11 error" "$E2E_WORK/cage.log" | tail -3); stderr: $(cat "$E2E_WORK/wayland-stderr" 2>/dev/null)"
echo "ok: on Wayland the console looks as on X11"
e2e_expect "the console's stderr" "" "$(cat "$E2E_WORK/wayland-stderr")"

# The seat's clicks reach the console through cage: "Power Grid" shows its page, and back shows
# the frame as before.
page_shown() {
  e2e_screenshot "$shot" && (($(e2e_differing_pixels "$shot" "$E2E_REFERENCE") > 10000))
}
# The page, taken twice the same in a row (but for the clock): no longer being drawn.
same_page_settled() {
  cp "$shot" "$E2E_WORK/before.png"
  local frame_reference=$E2E_REFERENCE status=0
  E2E_REFERENCE="$E2E_WORK/before.png"
  e2e_same_but_clock "$shot" || status=1
  E2E_REFERENCE=$frame_reference
  return "$status"
}
e2e_click 115 133
e2e_wait_until page_shown || e2e_fail "a click on Power Grid showed no page"
echo "ok: a click on Power Grid shows its page"
e2e_wait_until same_page_settled || e2e_fail "the page did not settle"
cp "$shot" "$E2E_WORK/page.png"
e2e_click 300 735
e2e_wait_until same_but_clock ||
  e2e_fail "back did not show the frame as before: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ"
echo "ok: back shows the frame as before"

# While only the clock ticks, its ticks are shown above the window's buffer, which cage keeps,
# and after 5 s the buffer that the frame is composed in gives its pages back: the page and the
# frame come back whole.
sleep 7
e2e_click 115 133
frame_reference=$E2E_REFERENCE
E2E_REFERENCE="$E2E_WORK/page.png"
e2e_wait_until same_but_clock ||
  e2e_fail "after a while of the clock alone the page looks different: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ"
E2E_REFERENCE=$frame_reference
e2e_click 300 735
e2e_wait_until same_but_clock ||
  e2e_fail "after a while of the clock alone back did not show the frame as before: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ"
echo "ok: after a while of the clock alone the page and the frame come back whole"

kill -TERM "$(cat "$pid_file")"
has_status() { [[ -s $status_file ]]; }
e2e_wait_until has_status || e2e_fail "the console did not end on SIGTERM"
e2e_expect "exit code" 0 "$(cat "$status_file")"
