#!/usr/bin/env bash
# What a kiosk sees at start without a click: --show-frame lays the bars out, --page also chooses
# a menu entry, both from the folder that --config-dir names (relative to the working directory);
# --scale draws the bars larger. Without options only the picture shows (left of it, black).
# Usage: start_view.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0

program="$1/opconsole"
shot="$E2E_WORK/screen.png"
mkdir -p "$E2E_WORK/site/wall"
printf '[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\n' >"$E2E_WORK/site/wall/default.ini"
printf '[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n' >"$E2E_WORK/site/wall/PowerGrid.ini"
cd "$E2E_WORK/site"

e2e_start_xvfb 1920x1080

# run_and_look ARGS...: starts the console, waits until it covers the screen, keeps the screen.
run_and_look() {
  e2e_start_program "$program" "$@"
  e2e_wait_window
  e2e_wait_covered "$shot"
}

stop() {
  e2e_stop_program TERM
  e2e_expect "exit code" 0 "$PROGRAM_STATUS"
}

# The first menu entry lies right below the top bar's 75 pixels, the second 40 pixels further
# down; between the third and the fourth, at y 200, the menu is see-through.
run_and_look
e2e_expect "the first entry's place without options" 000000 "$(e2e_pixel "$shot" 20 90)"
stop

run_and_look --show-frame
e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
e2e_expect "the second entry with the frame alone" "$ORANGE_OVER_BLACK" "$(e2e_pixel "$shot" 20 130)"
e2e_expect "the gap between the third and fourth entry" 000000 "$(e2e_pixel "$shot" 30 200)"
stop

run_and_look --config-dir wall --page "Power Grid"
e2e_wait_pixel "$shot" 20 130 "$MAUVE_OVER_BLACK"
e2e_expect "the first entry with the page chosen" "$ORANGE_OVER_BLACK" "$(e2e_pixel "$shot" 20 90)"
reference="$E2E_WORK/page.png"
cp "$shot" "$reference"
stop

# Whether the screen equals the reference left of the clock, which ticks on between the runs.
same_but_clock() {
  e2e_screenshot "$shot"
  [[ $(compare -metric AE "$shot[1600x1080+0+0]" "$reference[1600x1080+0+0]" null: 2>&1) == 0 ]]
}

# The same page chosen by hand from the same folder looks the same.
run_and_look --config-dir="$E2E_WORK/site/wall"
e2e_click 960 540
e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
e2e_click 40 130
xdotool mousemove 960 540 # away from the entry, as in the reference
e2e_wait_until same_but_clock || e2e_fail "the page chosen by hand looks different"
echo "ok: the page chosen by hand looks the same"
stop

# At twice the size the top bar reaches down to 150, and the first entry covers the gap's place.
run_and_look --show-frame --scale 2
e2e_wait_pixel "$shot" 30 200 "$ORANGE_OVER_BLACK"
stop

# A page that no entry reads: the frame shows, and stderr says why no page does.
run_and_look --config-dir wall --page "Life Support"
e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
e2e_expect "the second entry" "$ORANGE_OVER_BLACK" "$(e2e_pixel "$shot" 20 130)"
e2e_expect "stderr" 'opconsole: no menu entry reads "Life Support"; showing the start page' "$(e2e_stderr)"
stop
