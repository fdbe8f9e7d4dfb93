#!/usr/bin/env bash
# A user's session with the sample configuration at 1920 x 1080: a click on the picture lays out
# the frame, a click on "Power Grid" highlights it and shows its page, back twice returns to the
# picture alone, and exit ends the program with code 0.
# Usage: user_session.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Overlays are drawn at 200/255 over what lies beneath; left of the picture that is black.
readonly MAUVE_OVER_BLACK=A078A0
readonly SKY_BLUE_OVER_BLACK=78A0C8
readonly ORANGE_OVER_BLACK=C87A00
readonly BLUE_OVER_BLACK=2878C8

e2e_start_xvfb 1920x1080
e2e_start_program "$1/opconsole"
e2e_wait_window
start="$E2E_WORK/start.png"
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$start"

# The left menu stands below the 75 pixels of the top bar; its second entry, "Power Grid", is
# 40 pixels down, the marker at its right edge from 215 pixels down.
e2e_click 960 540
e2e_wait_pixel "$shot" 20 135 "$ORANGE_OVER_BLACK"

e2e_click 40 135
e2e_wait_pixel "$shot" 20 135 "$MAUVE_OVER_BLACK"
# A screenshot may fall between the rectangles of one presented frame, so each is waited for.
e2e_wait_pixel "$shot" 200 300 "$BLUE_OVER_BLACK"
# The page screen starts right of the menu's 206 pixels; its first field lies 730 pixels down.
e2e_wait_pixel "$shot" 220 810 "$SKY_BLUE_OVER_BLACK"

# Back: the bottom bar's second panel. The two presses are apart, so they are no double-click.
e2e_click 240 1040
e2e_wait_pixel "$shot" 20 135 "$ORANGE_OVER_BLACK"
e2e_wait_pixel "$shot" 200 300 000000
e2e_click 250 1045
e2e_wait_same "$shot" "$start"

# Exit: the lavender panel of the bottom bar.
e2e_click 960 540
e2e_wait_pixel "$shot" 20 135 "$ORANGE_OVER_BLACK"
e2e_click 1610 1050
e2e_wait_end
e2e_expect "exit code after exit" 0 "$PROGRAM_STATUS"
