#!/usr/bin/env bash
# Natively on Wayland, a compositor that ends under the console ends it with exit code 1 and one
# line naming the display, so that a service manager starts it again, as on X11. sway runs nested
# in Xvfb, as the unprivileged user nobody when the test runs as root; without sway the test is
# skipped (exit code 77) with the reason.
# Usage: sway_lost_display.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_user sway "$program"
e2e_start_xvfb 1024x768
e2e_sway_start 1

shot="$E2E_WORK/screen.png"
frame_shown() { e2e_screenshot "$shot" && [[ $(e2e_pixel "$shot" 30 30) == "$E2E_TOP_BAR_AT_30_30" ]]; }
e2e_sway_exec env -u DISPLAY "$program" --show-frame
e2e_wait_until frame_shown || e2e_fail "the console did not show: $(cat "$SWAY_STDERR_FILE")"
kill -TERM "$SWAY_PID"
e2e_wait_until test -s "$SWAY_STATUS_FILE" || e2e_fail "the console did not end with sway"
e2e_expect "exit code" 1 "$(cat "$SWAY_STATUS_FILE")"
e2e_expect "stderr" "opconsole: lost the connection to the display $SWAY_WAYLAND" \
  "$(cat "$SWAY_STDERR_FILE")"
