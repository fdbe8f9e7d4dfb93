#!/usr/bin/env bash
# Natively on Wayland, an output of scale 2 gets the console drawn in all of its pixels, at twice
# the size: under sway, a 1024 x 768 output of scale 2 shows what a 1024 x 768 X server shows with
# --scale 2 (but for the clock), and a click on the exit control there, in the compositor's
# logical pixels, ends the console. sway runs nested in Xvfb, as the unprivileged user nobody when
# the test runs as root; without sway the test is skipped (exit code 77) with the reason.
# Usage: sway_scale.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_user sway "$program"

# What the console shows on X11 with --scale 2; the clock's panel ends at row 150.
reference="$E2E_WORK/x11-scale-2.png"
shot="$E2E_WORK/screen.png"
readonly BELOW_THE_CLOCK=1024x616+0+152
e2e_start_xvfb 1024x768
e2e_start_program "$program" --show-frame --scale 2
e2e_wait_window
e2e_wait_pixel "$shot" 30 30 "$E2E_TOP_BAR_AT_30_30" >/dev/null
cp "$shot" "$reference"
e2e_stop_program TERM

e2e_sway_start 1
"${SWAY[@]}" output X11-1 scale 2 >/dev/null
like_reference() {
  e2e_screenshot "$shot" &&
    [[ $(compare -metric AE "$shot[$BELOW_THE_CLOCK]" "$reference[$BELOW_THE_CLOCK]" null: 2>&1) == 0 ]]
}
e2e_sway_exec env -u DISPLAY "$program" --show-frame
e2e_wait_until like_reference ||
  e2e_fail "at scale 2 $(compare -metric AE "$shot[$BELOW_THE_CLOCK]" "$reference[$BELOW_THE_CLOCK]" null: 2>&1) pixels differ from X11 with --scale 2; stderr: $(cat "$SWAY_STDERR_FILE")"
echo "ok: an output of scale 2 shows the console as X11 does with --scale 2"

# The exit control, lavender, lies at (600, 700) in the output's pixels.
e2e_click 600 700
e2e_wait_until test -s "$SWAY_STATUS_FILE" || e2e_fail "a click on the exit control did not end the console"
e2e_expect "exit code" 0 "$(cat "$SWAY_STATUS_FILE")"
