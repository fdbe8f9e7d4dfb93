#!/usr/bin/env bash
# While the frame is shown, the console stays above the windows of other programs: a window that
# another program opens over it, raises over it or moves onto it is put beneath it again, and the
# exit control shows. The console hears of each from the X server; nothing here waits for a look
# at intervals.
# Usage: above_others.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The other programs end with the test, then the console and the server, also after a failure:
# e2e_cleanup ends the script with the exit status it finds in $?.
others=()
stop_others_and_clean_up() {
  ((${#others[@]} == 0)) || kill "${others[@]}" 2>/dev/null || true
  if (exit "$1"); then e2e_cleanup; else e2e_cleanup; fi
}
trap 'stop_others_and_clean_up "$?"' EXIT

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

# open_other NAME GEOMETRY: another program's window, white where it draws no logo; prints its id.
open_other() {
  xlogo -name "$1" -geometry "$2" -bg white >/dev/null 2>&1 &
  others+=($!)
  timeout 20 xdotool search --sync --onlyvisible --classname "$1" | head -1 ||
    e2e_fail "the window $1 did not appear"
}

# Each way another window comes over the exit control: opened there over the whole screen,
# raised from beneath the console, moved there from outside the screen.
whole=$(open_other whole 1024x768+0+0)
e2e_wait_until exit_control_shown || e2e_fail "the window opened over the console stayed above it"
echo "ok: the frame is above the window opened over it"

xdotool windowraise "$whole"
e2e_wait_until exit_control_shown || e2e_fail "the window raised over the console stayed above it"
echo "ok: the frame is above the window raised over it"

outside=$(open_other outside 300x200+1100+800)
xdotool windowmove "$outside" 700 650
e2e_expect "the moved window's place" "700,650" \
  "$(xwininfo -id "$outside" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }')"
e2e_wait_until exit_control_shown || e2e_fail "the window moved onto the console stayed above it"
echo "ok: the frame is above the window moved onto it"

e2e_click 780 737
e2e_wait_end
e2e_expect "exit code after exit" 0 "$PROGRAM_STATUS"
