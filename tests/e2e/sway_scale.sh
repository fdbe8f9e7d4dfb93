#!/usr/bin/env bash
# Natively on Wayland, an output with a scale gets the console drawn in all of its pixels, as
# large as the scale says: under sway, an output of scale 2 and one of scale 1.5 (whose buffer
# sway shows through a viewport, pixel for pixel) each show what an X server of the output's size
# shows with the same --scale (but for the clock), and a click on the exit control there, in the
# compositor's logical pixels, ends the console. sway runs nested in Xvfb, as the unprivileged
# user nobody when the test runs as root; without sway the test is skipped (exit code 77) with
# the reason.
# Usage: sway_scale.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_user sway "$program"

# scale, output size, where the exit control (lavender) lies in the output's pixels
readonly CASES=(
  "2 1024x768 600 700"
  "1.5 960x720 630 665"
)
readonly CLOCK_ROWS=152  # the clock's panel ends above this row at either scale
shot="$E2E_WORK/screen.png"

# What the console shows on X11 with --scale SCALE on a screen of SIZE.
reference_of() { echo "$E2E_WORK/x11-$2-scale-$1.png"; }
for case in "${CASES[@]}"; do
  read -r scale size _ <<<"$case"
  e2e_start_xvfb "$size"
  e2e_start_program "$program" --show-frame --scale "$scale"
  e2e_wait_window
  e2e_wait_pixel "$shot" 30 30 "$E2E_TOP_BAR_AT_30_30" >/dev/null
  cp "$shot" "$(reference_of "$scale" "$size")"
  e2e_stop_program TERM
  kill -TERM "$XVFB_PID"
  wait "$XVFB_PID" || true
done

e2e_start_xvfb 1024x768
e2e_sway_start 1
for case in "${CASES[@]}"; do
  read -r scale size exit_x exit_y <<<"$case"
  reference=$(reference_of "$scale" "$size")
  below_the_clock="${size%x*}x$((${size#*x} - CLOCK_ROWS))+0+$CLOCK_ROWS"
  like_reference() {
    e2e_screenshot "$shot" &&
      [[ $(compare -metric AE "$shot[$below_the_clock]" "$reference[$below_the_clock]" null: 2>&1) == 0 ]]
  }
  "${SWAY[@]}" output X11-1 resolution "$size" scale "$scale" >/dev/null
  e2e_sway_exec env -u DISPLAY "$program" --show-frame
  e2e_wait_until like_reference ||
    e2e_fail "at scale $scale $(compare -metric AE "$shot[$below_the_clock]" "$reference[$below_the_clock]" null: 2>&1) pixels differ from X11 with --scale $scale; stderr: $(cat "$SWAY_STDERR_FILE")"
  echo "ok: an output of scale $scale shows the console as X11 does with --scale $scale"

  e2e_click "$exit_x" "$exit_y"
  e2e_wait_until test -s "$SWAY_STATUS_FILE" ||
    e2e_fail "at scale $scale a click on the exit control did not end the console"
  e2e_expect "at scale $scale: exit code" 0 "$(cat "$SWAY_STATUS_FILE")"
done
