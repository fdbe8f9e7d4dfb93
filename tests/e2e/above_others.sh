#!/usr/bin/env bash
# While the frame is shown, the console stays above the windows of other programs: a window
# opened later over the whole screen is put beneath it again, and the exit control shows.
# Usage: above_others.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

other=""
stop_other() {
  local status=$?
  [[ -z $other ]] || kill "$other" 2>/dev/null || true
  return "$status"
}
trap 'stop_other; e2e_cleanup' EXIT

e2e_start_xvfb 1024x768
e2e_start_program "$1/opconsole"
e2e_wait_window
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$shot"

# The exit control at 1024 x 768: lavender at 200/255 over the picture has red of at least 122
# and blue of at least 200.
exit_control_shown() {
  local colour
  e2e_screenshot "$shot" || return 1
  colour=$(e2e_pixel "$shot" 780 737)
  ((16#${colour:0:2} >= 122 && 16#${colour:4:2} >= 200))
}
e2e_click 512 384
e2e_wait_until exit_control_shown || e2e_fail "the frame did not appear"

# Another program's window over the whole screen, white where it draws no logo.
xlogo -geometry 1024x768+0+0 -bg white >/dev/null 2>&1 &
other=$!
timeout 20 xdotool search --sync --onlyvisible --classname xlogo >/dev/null ||
  e2e_fail "the other window did not appear"
e2e_wait_until exit_control_shown || e2e_fail "the other window stayed above the frame"
echo "ok: the frame is above the other window"

e2e_click 780 737
e2e_wait_end
e2e_expect "exit code after exit" 0 "$PROGRAM_STATUS"
