#!/usr/bin/env bash
# A 3840 x 2160 screen whose desktop asks for 192 pixels per inch (Xft.dpi, as desktops set it
# for HiDPI screens): the window font doubles to 22 pixels, whose "0" measures 27 in the Tahoma
# face, so the whole layout grows by 27/13 and the top bar is 156 pixels high instead of 75.
# Usage: hidpi.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start_xvfb 3840x2160
echo "Xft.dpi: 192" | xrdb -merge
e2e_start_program "$1/opconsole"
e2e_wait_window
start="$E2E_WORK/start.png"
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$start"

# e2e_row_changes FILE Y: how many pixels of row Y, across the middle of the screen, differ
# from the start screen. The top bar darkens the picture wherever it lies.
e2e_row_changes() {
  local row="1800x1+1000+$2"
  convert "$1" -crop "$row" +repage "$E2E_WORK/row.png"
  convert "$start" -crop "$row" +repage "$E2E_WORK/start-row.png"
  e2e_differing_pixels "$E2E_WORK/row.png" "$E2E_WORK/start-row.png"
}
bar_is_156_high() {
  e2e_screenshot "$shot" && (($(e2e_row_changes "$shot" 155) > 900)) &&
    (($(e2e_row_changes "$shot" 156) == 0))
}

e2e_click 1920 1080
e2e_wait_until bar_is_156_high ||
  e2e_fail "the top bar is not 156 pixels high: row 155 has $(e2e_row_changes "$shot" 155)" \
    "changed pixels, row 156 has $(e2e_row_changes "$shot" 156)"
echo "ok: the top bar is 156 pixels high"
