#!/usr/bin/env bash
# A screen split into two monitors with `xrandr --setmonitor`, as a video wall driven from one
# output is: --monitor counts both, and --monitor 1 puts the console on the right half alone.
# Usage: split_monitor.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start_xvfb 1920x1080
xrandr --setmonitor left 960/254x1080/286+0+0 screen >/dev/null
xrandr --setmonitor right 960/254x1080/286+960+0 none >/dev/null
e2e_expect "monitors the server lists" 2 "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')"

# The root's colour in each half of a screenshot, counted.
root_pixels_in() {
  convert "$1" -precision 16 -crop "$2" +repage -alpha off -fill black +opaque "#$E2E_ROOT_COLOUR" -fill white \
    -opaque "#$E2E_ROOT_COLOUR" -format "%[fx:round(mean*w*h)]" info:
}
right_half_covered() {
  e2e_screenshot "$1" && [[ $(root_pixels_in "$1" 960x1080+960+0) == 0 ]]
}

e2e_start_program "$1/opconsole" --monitor 1
e2e_wait_window
shot="$E2E_WORK/right.png"
e2e_wait_until right_half_covered "$shot" ||
  e2e_fail "the right half is not covered: $(root_pixels_in "$shot" 960x1080+960+0) pixels show the root; stderr: $(e2e_stderr)"
e2e_expect "window" "960,0 960x1080" "$(e2e_window_geometry)"
e2e_expect "root pixels left in the left half" $((960 * 1080)) "$(root_pixels_in "$shot" 960x1080+0+0)"
# The picture, 4:3, is fitted into the half's width: bright in its middle column.
value=$(e2e_column_max "$shot" 1440)
((value > 0)) || e2e_fail "the middle of the right half shows no picture"
echo "ok: the right half shows the picture (brightest value $value in column 1440)"
e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"

# A third monitor is not there.
e2e_start_program "$1/opconsole" --monitor 2
e2e_wait_end
e2e_expect "exit code of --monitor 2" 1 "$PROGRAM_STATUS"
e2e_expect "stderr" "opconsole: there is no monitor 2: the display has 2 monitors, counted from 0" "$(e2e_stderr)"
