#!/usr/bin/env bash
# A console whose X server goes away ends with exit code 1 and says so in one line of its own,
# not in Xlib's words.
# Usage: lost_display.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start_xvfb 640x480
e2e_start_program "$1/opconsole" --show-frame
e2e_wait_window
e2e_wait_covered "$E2E_WORK/screen.png"
display=$DISPLAY

kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
e2e_wait_end
e2e_expect "exit code after the display was lost" 1 "$PROGRAM_STATUS"
e2e_expect "stderr after the display was lost" \
  "opconsole: lost the connection to the display $display" "$(e2e_stderr)"
