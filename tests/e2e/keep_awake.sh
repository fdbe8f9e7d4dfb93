#!/usr/bin/env bash
# --keep-awake: with the screen saver set to come on after one idle second, it comes on over the
# console without the option, and stays off with it for many times that second.
# Usage: keep_awake.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
probe="$1/tests/e2e/x11-probe"
[[ -x $probe ]] || e2e_fail "$probe is not built"

e2e_start_xvfb 800x600
xset s 1 0

saver_is() { [[ $("$probe" saver) == "$1" ]]; }

e2e_start_program "$program"
e2e_wait_window
e2e_wait_until saver_is on || e2e_fail "the screen saver never came on without --keep-awake"
echo "ok: without --keep-awake the screen saver comes on"
e2e_stop_program TERM

e2e_start_program "$program" --keep-awake
e2e_wait_window
e2e_wait_covered "$E2E_WORK/screen.png"
# The console may have taken longer than the saver's second to start on a busy machine.
xset s reset
# Five times the saver's timeout of quiet, and the console still shows.
e2e_holds_for 5 saver_is off || e2e_fail "the screen saver came on with --keep-awake"
echo "ok: with --keep-awake the screen saver stayed off"
e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
