#!/usr/bin/env bash
# A locked exit on the real executable: with --exit-hold 1 a click on the exit control ends
# nothing, a press held on it ends the console with exit code 0 while the button is still down;
# with --exit-hold never even a long press ends nothing, and the console still ends in order on
# SIGTERM.
# Usage: exit_hold.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
[[ -x $program ]] || e2e_fail "$program is not built"

e2e_start_xvfb 1024x768

program_runs() { e2e_running "$PROGRAM_PID"; }

start_with_frame() {
  e2e_start_program "$program" "$@"
  e2e_wait_window
  e2e_wait_until e2e_picture_shown || e2e_fail "the picture did not appear"
  e2e_click 512 384
  e2e_wait_until e2e_exit_shown || e2e_fail "the frame did not appear: $(e2e_screen_pixel "$E2E_EXIT_X" "$E2E_EXIT_Y")"
}

# --exit-hold 1: a click is too short.
start_with_frame --exit-hold 1
e2e_click "$E2E_EXIT_X" "$E2E_EXIT_Y"
e2e_holds_for 3 program_runs || e2e_fail "a click on the exit control ended a console locked for 1 s"
echo "ok: a click on the exit control ends nothing"

# A press held on the control ends it before the button is let go.
xdotool mousemove "$E2E_EXIT_X" "$E2E_EXIT_Y" mousedown 1
e2e_wait_end
xdotool mouseup 1
e2e_expect "exit code after a held press" 0 "$PROGRAM_STATUS"
e2e_expect "stderr after a held press" "" "$(e2e_stderr)"

# --exit-hold never: a press held three times as long as the locked exit above ends nothing.
start_with_frame --exit-hold never
xdotool mousemove "$E2E_EXIT_X" "$E2E_EXIT_Y" mousedown 1
e2e_holds_for 3 program_runs || e2e_fail "a held press ended a console whose exit is locked"
xdotool mouseup 1
e2e_holds_for 1 program_runs || e2e_fail "letting go of the exit control ended a locked console"
echo "ok: with --exit-hold never a held press ends nothing"
e2e_stop_program TERM
e2e_expect "exit code after SIGTERM" 0 "$PROGRAM_STATUS"
