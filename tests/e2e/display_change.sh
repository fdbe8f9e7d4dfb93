#!/usr/bin/env bash
# The console follows a change of the screen's mode made with xrandr: from 1024 x 768 to
# 1920 x 1080 its window covers the whole new screen, and from there to 1280 x 1024 the bottom
# bar stays on the screen, where its exit control ends the program.
# Usage: display_change.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The server's largest mode is the one it starts with; the two smaller ones are added.
e2e_start_xvfb 1920x1080
xrandr --newmode m1024x768 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
xrandr --addmode screen m1024x768
xrandr --newmode m1280x1024 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
xrandr --addmode screen m1280x1024
xrandr --output screen --mode m1024x768

e2e_start_program "$1/opconsole"
e2e_wait_window
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$shot"
e2e_expect "window geometry at the start" "0,0 1024x768" "$(e2e_window_geometry)"
e2e_click 512 384

# The exit control lies 243 pixels left of the right edge and 31 above the bottom edge.
exit_control_shown() {
  local colour
  e2e_screenshot "$shot" || return 1
  colour=$(e2e_pixel "$shot" $(($1 - 243)) $(($2 - 31)))
  # Lavender at 200/255 over any picture: red of at least 122, blue of at least 200.
  ((16#${colour:0:2} >= 122 && 16#${colour:4:2} >= 200))
}
window_is() { [[ $(e2e_window_geometry) == "$1" ]]; }

for mode in 1920x1080 m1280x1024; do
  xrandr --output screen --mode "$mode"
  size=${mode#m}
  width=${size%x*} height=${size#*x}
  e2e_wait_until window_is "0,0 $size" ||
    e2e_fail "the window did not follow $size: $(e2e_window_geometry)"
  echo "ok: the window is 0,0 $size"
  e2e_wait_covered "$shot"
  e2e_wait_until exit_control_shown "$width" "$height" ||
    e2e_fail "no exit control at the bottom of $size"
  echo "ok: the exit control is at the bottom of $size"
done

e2e_click $((1280 - 243)) $((1024 - 31))
e2e_wait_end
e2e_expect "exit code after exit" 0 "$PROGRAM_STATUS"
e2e_expect "stderr" "" "$(e2e_stderr)"
