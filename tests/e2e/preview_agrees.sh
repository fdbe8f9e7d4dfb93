#!/usr/bin/env bash
# opconsole-preview renders what the real console shows: with the sample configuration at
# 1920 x 1080, the picture alone, the frame after a click on the picture, and the Power Grid page
# after a click on its entry are, outside the clock and its lamp, equal pixel for pixel to the screen of the
# real console in the same state.
# Usage: preview_agrees.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The clock: 200 x 23 pixels, 248 from the right edge of the 800-pixel top bar and 52 down; the bar
# is as wide as the screen. Corners inclusive, as ImageMagick draws rectangles.
readonly CLOCK_RECTANGLE="1672,52 1871,74"
# The lamp left of it, 19 x 17 at 529, 55 of the bar, blinks every second: a screenshot taken
# every second or so on a busy machine can keep missing the colour the preview shows.
readonly LAMP_RECTANGLE="1649,55 1667,71"

# outside_clock_differing A B: how many pixels differ outside the clock's and the lamp's rectangles.
outside_clock_differing() {
  local mask=(-fill black -draw "rectangle $CLOCK_RECTANGLE" -draw "rectangle $LAMP_RECTANGLE")
  convert "$1" "${mask[@]}" "$E2E_WORK/a.png"
  convert "$2" "${mask[@]}" "$E2E_WORK/b.png"
  e2e_differing_pixels "$E2E_WORK/a.png" "$E2E_WORK/b.png"
}

screen_agrees() {
  e2e_screenshot "$shot" && [[ $(outside_clock_differing "$shot" "$1") == 0 ]]
}

# agrees STATE...: renders the state with the preview and waits until the screen equals it.
agrees() {
  local preview="$E2E_WORK/preview.png"
  "$1/opconsole-preview" "${@:2}" -o "$preview" ||
    e2e_fail "opconsole-preview ${*:2} failed"
  e2e_wait_until screen_agrees "$preview" ||
    e2e_fail "the console and the preview (${*:2}) differ in $(outside_clock_differing "$shot" "$preview") pixels outside the clock"
  echo "ok: the screen equals the preview ${*:2}"
}

readonly build=$1
shot="$E2E_WORK/screen.png"
e2e_start_xvfb 1920x1080
e2e_start_program "$build/opconsole"
e2e_wait_window
e2e_wait_covered "$shot"
agrees "$build"

e2e_click 960 540
agrees "$build" --show-frame

# "Power Grid", the menu's second entry, below the 75 pixels of the top bar.
e2e_click 40 135
agrees "$build" --page "Power Grid"

e2e_stop_program TERM
e2e_expect "exit code after SIGTERM" 0 "$PROGRAM_STATUS"
