#!/usr/bin/env bash
# A second console on the same display with the same configuration folder says so in one line
# and ends with a non-zero code, leaving the first as it was, however the display is spelt. The lock dies with its process: after
# the first console is killed outright, a new one starts.
# Usage: second_instance.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_start_xvfb 1024x768
e2e_start_program "$program"
e2e_wait_window
first=$PROGRAM_PID
e2e_wait_covered "$E2E_WORK/screen.png"

# The display as started, and two other spellings of the same server.
number=${DISPLAY#:}
for display in "$DISPLAY" ":$number.0" "unix:$number"; do
  status=0
  DISPLAY=$display timeout 20 "$program" >"$E2E_WORK/second.out" 2>"$E2E_WORK/second.err" || status=$?
  ((status != 0 && status < 124)) || e2e_fail "the second console on $display: exit code $status"
  e2e_expect "lines on stderr from the second console on $display" 1 "$(wc -l <"$E2E_WORK/second.err")"
  grep -q "already runs on display $display " "$E2E_WORK/second.err" ||
    e2e_fail "the second console on $display said: $(cat "$E2E_WORK/second.err")"
  echo "ok: the second console on $display ended with $status: $(cat "$E2E_WORK/second.err")"
done
e2e_running "$first" || e2e_fail "the first console ended"
e2e_expect "visible windows of the first console" 1 "$(e2e_visible_window_count)"

e2e_stop_program KILL
e2e_start_program "$program"
e2e_wait_window
e2e_wait_covered "$E2E_WORK/screen.png"
e2e_stop_program TERM
e2e_expect "exit code of the console started after a kill" 0 "$PROGRAM_STATUS"
