#!/usr/bin/env bash
# A copy of the executable in another folder reads the ini folder beside that copy, whatever the
# working directory: there the first menu entry is blank, so clicking it highlights nothing,
# while the sample configuration beside the original would highlight "Navigation".
# Usage: copy_elsewhere.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0

elsewhere="$E2E_WORK/elsewhere"
mkdir -p "$elsewhere/ini"
cp "$1/opconsole" "$elsewhere/"
printf '[FormLeft]\nPanel1=\nPanel2=Second\n' >"$elsewhere/ini/default.ini"

e2e_start_xvfb 1920x1080
cd "$1"
e2e_start_program "$elsewhere/opconsole"
e2e_wait_window
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$shot"

# Left of the picture the screen is black. The first entry lies right below the top bar's 75 pixels, the second 40 pixels further down.
e2e_click 960 540
e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
e2e_click 40 130
e2e_wait_pixel "$shot" 20 130 "$MAUVE_OVER_BLACK"
# A click on the blank entry deselects the second one and highlights nothing.
e2e_click 40 90
e2e_wait_pixel "$shot" 20 130 "$ORANGE_OVER_BLACK"
e2e_expect "the blank first entry" "$ORANGE_OVER_BLACK" "$(e2e_pixel "$shot" 20 90)"

e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
