#!/usr/bin/env bash
# --hide-cursor SECONDS: the pointer over the console disappears after that long without
# movement and comes back as soon as it moves; without the option it stays.
# Usage: hide_cursor.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
probe="$1/tests/e2e/x11-probe"
[[ -x $probe ]] || e2e_fail "$probe is not built"

e2e_start_xvfb 800x600

e2e_start_program "$program" --hide-cursor 1
e2e_wait_window
e2e_pointer_hides "$probe" 400 300
e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"

# Without the option the pointer stays for several times that second.
e2e_start_program "$program"
e2e_wait_window
xdotool mousemove 400 300
e2e_holds_for 3 e2e_cursor_is "$probe" shown || e2e_fail "the pointer disappeared without --hide-cursor"
echo "ok: without --hide-cursor the pointer stays"
e2e_stop_program TERM
