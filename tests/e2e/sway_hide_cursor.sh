#!/usr/bin/env bash
# --hide-cursor natively on Wayland, under sway: the pointer over the console disappears after
# the second given without movement and comes back as soon as it moves; without the option it
# stays. sway nested in Xvfb shows the pointer's image as the cursor of its output's window on
# the Xvfb, which the probe reads. As root sway runs as the unprivileged user nobody; without
# sway the test is skipped (exit code 77) with the reason.
# Usage: sway_hide_cursor.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
probe="$1/tests/e2e/x11-probe"
[[ -x $probe ]] || e2e_fail "$probe is not built"
e2e_compositor_user sway "$program"
e2e_start_xvfb 1024x768
e2e_sway_start 1

e2e_sway_exec env -u DISPLAY "$program" --hide-cursor 1
e2e_pointer_hides "$probe" 400 300
e2e_sway_stop
e2e_expect "exit code" 0 "$(cat "$SWAY_STATUS_FILE")"

e2e_sway_exec env -u DISPLAY "$program"
xdotool mousemove 400 300
e2e_holds_for 3 e2e_cursor_is "$probe" shown || e2e_fail "the pointer disappeared without --hide-cursor"
echo "ok: without --hide-cursor the pointer stays"
e2e_sway_stop
