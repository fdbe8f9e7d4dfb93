#!/usr/bin/env bash
# At 1920 x 1080 the space picture fills the rectangle at left 240, top 0, 1439 x 1080, scaled to
# fit; the columns left and right of it are black.
# Usage: picture_fits.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start_xvfb 1920x1080
e2e_start_program "$1/opconsole"
e2e_wait_window
shot="$E2E_WORK/start.png"
e2e_wait_covered "$shot"

for column in 0 239 1679 1919; do
  e2e_expect "brightest value in column $column" 0 "$(e2e_column_max "$shot" "$column")"
done
for column in 240 960 1678; do
  value=$(e2e_column_max "$shot" "$column")
  ((value > 0)) || e2e_fail "column $column of the picture is black"
  echo "ok: column $column shows the picture (brightest value $value)"
done

e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
