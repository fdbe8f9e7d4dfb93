#!/usr/bin/env bash
# A click that comes together with the window's focus counts, as every click does: on a busy
# machine the console takes the focus and the press at once, long after they happened. The
# console is stopped while the focus leaves its window, comes back and the click is made, so that
# all of it waits for the console together, as it does when the processor is busy elsewhere.
# Usage: focus_click.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
[[ -x $program ]] || e2e_fail "$program is not built"

e2e_start_xvfb 1024x768

e2e_start_program "$program"
e2e_wait_window
e2e_wait_until e2e_picture_shown || e2e_fail "the picture did not appear"
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

kill -STOP "$PROGRAM_PID"
xdotool windowfocus "$root"
xdotool windowfocus "$PROGRAM_WINDOW"
e2e_click 512 384
kill -CONT "$PROGRAM_PID"

e2e_wait_until e2e_exit_shown ||
  e2e_fail "a click made as the window took the focus was lost: the frame did not appear"
echo "ok: a click made as the window took the focus lays the frame out"
e2e_stop_program TERM
e2e_expect "exit code after SIGTERM" 0 "$PROGRAM_STATUS"
