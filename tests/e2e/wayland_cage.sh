#!/usr/bin/env bash
# On Wayland alone (WAYLAND_DISPLAY set, no DISPLAY) the console starts under cage, the kiosk
# compositor, nested in Xvfb: it covers cage's output exactly with the full-screen state, shows
# the frame, and SIGTERM ends it with exit code 0. cage refuses to run as root, so as root it
# runs as the unprivileged user nobody; where cage is missing or that is impossible the test is
# skipped (exit code 77) with the reason.
# Usage: wayland_cage.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_THE_PICTURE_AT_30_30=CC7F08 # the top bar on a 1024 x 768 screen
readonly SKIPPED=77

program="$1/opconsole"
skip() {
  echo "SKIPPED: $*"
  exit "$SKIPPED"
}
command -v cage >/dev/null || skip "cage is not installed (apt-get install cage)"

# as_user COMMAND...: as nobody when root, else as the user running the test.
runtime="$E2E_WORK/runtime"
mkdir -m 700 "$runtime"
as_user=()
if ((EUID == 0)); then
  chown nobody "$runtime" "$E2E_WORK"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" test -x "$program" ||
  skip "the user nobody cannot run $program (a folder on its path is closed to others)"

e2e_start_xvfb 1024x768 # cage's nested output is 1024 x 768

# What the console shows on X11 on a screen of that size is the reference.
shot="$E2E_WORK/screen.png"
reference="$E2E_WORK/x11.png"
e2e_start_program "$program" --show-frame
e2e_wait_window
e2e_wait_pixel "$shot" 30 30 "$ORANGE_OVER_THE_PICTURE_AT_30_30"
cp "$shot" "$reference"
e2e_stop_program TERM

# The screen equals the reference but for the clock, which ticks on between the two runs.
same_but_clock() {
  e2e_screenshot "$shot"
  local area
  for area in 700x768+0+0 324x690+700+78; do
    [[ $(compare -metric AE "$shot[$area]" "$reference[$area]" null: 2>&1) == 0 ]] || return 1
  done
}

status_file="$E2E_WORK/status"
pid_file="$E2E_WORK/pid"
# cage gives its one client WAYLAND_DISPLAY and, for XWayland, DISPLAY; without DISPLAY SDL can
# only take Wayland.
set -m
"${as_user[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" \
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
  e2e_fail "on Wayland the console looks different: $(e2e_differing_pixels "$shot" "$reference") pixels differ; cage: $(grep -v "X11 error" "$E2E_WORK/cage.log" | tail -3); stderr: $(cat "$E2E_WORK/wayland-stderr" 2>/dev/null)"
echo "ok: on Wayland the console looks as on X11"
e2e_expect "the console's stderr" "" "$(cat "$E2E_WORK/wayland-stderr")"

kill -TERM "$(cat "$pid_file")"
has_status() { [[ -s $status_file ]]; }
e2e_wait_until has_status || e2e_fail "the console did not end on SIGTERM"
e2e_expect "exit code" 0 "$(cat "$status_file")"
