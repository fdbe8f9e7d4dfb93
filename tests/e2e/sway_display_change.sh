#!/usr/bin/env bash
# Under sway, an output that changes its mode while the console shows the frame (1024 x 768 to
# 800 x 600): natively and through XWayland, the console takes the new size and looks as it
# does after the same change on a plain X server (the title fitted to the narrower top bar), but
# for the clock; its window stays full screen throughout, with no frame shown for a moment.
# sway runs nested in Xvfb, as the unprivileged user nobody when the test runs as root; without
# sway the test is skipped (exit code 77) with the reason.
# Usage: sway_display_change.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_user sway "$program"

# What the console shows on X11 after the same change, made with xrandr: the picture, decoded
# for the larger screen it started on, is stretched from the same pixels.
readonly TOP_BAR_AT_30_30_800=CB7E08
reference="$E2E_WORK/x11-800x600.png"
shot="$E2E_WORK/screen.png"
e2e_start_xvfb 1024x768
xrandr --newmode m800x600 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
xrandr --addmode screen m800x600
e2e_start_program "$program" --show-frame
e2e_wait_window
e2e_wait_pixel "$shot" 30 30 "$E2E_TOP_BAR_AT_30_30" >/dev/null
xrandr --output screen --mode m800x600
e2e_wait_pixel "$shot" 30 30 "$TOP_BAR_AT_30_30_800" >/dev/null
# Settled: two screenshots in a row alike, but for the clock.
settled() {
  e2e_screenshot "$shot.next"
  local area same=0
  for area in 800x50+0+0 800x525+0+75; do
    [[ $(compare -metric AE "$shot[$area]" "$shot.next[$area]" null: 2>&1) == 0 ]] || same=1
  done
  mv "$shot.next" "$shot"
  return "$same"
}
e2e_wait_until settled || e2e_fail "the X server's screen did not settle after the change"
convert "$shot" -crop 800x600+0+0 +repage "$reference"
e2e_stop_program TERM
kill -TERM "$XVFB_PID"
wait "$XVFB_PID" || true

e2e_start_xvfb 1024x768
e2e_sway_start 1

# The output's corner as the reference, but for the band of the clock.
like_reference() {
  e2e_screenshot "$shot"
  local area
  for area in 800x50+0+0 800x525+0+75; do
    [[ $(compare -metric AE "$shot[$area]" "$reference[$area]" null: 2>&1) == 0 ]] || return 1
  done
}
frame_shown() { e2e_screenshot "$shot" && [[ $(e2e_pixel "$shot" 30 30) == "$E2E_TOP_BAR_AT_30_30" ]]; }

# follows_mode_change WHAT COMMAND...
follows_mode_change() {
  local what=$1
  shift
  "${SWAY[@]}" output X11-1 resolution 1024x768 >/dev/null
  e2e_sway_exec "$@" --show-frame
  e2e_wait_until frame_shown || e2e_fail "$what: the console did not show: $(cat "$SWAY_STDERR_FILE")"
  # sway tells of every window's leaving or taking the full-screen state; it listens once a
  # mark set on the focused window, the console, is told of.
  "${SWAY[@]}" -r -t subscribe -m '["window"]' >"$E2E_WORK/window-news" &
  local listener=$!
  listening() {
    "${SWAY[@]}" -- mark --add --toggle listening >/dev/null
    grep -q '"change": *"mark"' "$E2E_WORK/window-news"
  }
  e2e_wait_until listening || e2e_fail "$what: sway told nothing of the console's window"
  "${SWAY[@]}" output X11-1 resolution 800x600 >/dev/null
  e2e_wait_until like_reference ||
    e2e_fail "$what: after the change $(compare -metric AE "$shot[800x600+0+0]" "$reference" null: 2>&1) pixels differ from X11 at 800 x 600; stderr: $(cat "$SWAY_STDERR_FILE")"
  echo "ok: $what: the console follows the output to 800 x 600"
  kill "$listener"
  wait "$listener" 2>/dev/null || true
  e2e_expect "$what: the window's changes of the full-screen state during the change" 0 \
    "$(grep -c '"change": *"fullscreen_mode"' "$E2E_WORK/window-news")"
  e2e_sway_stop
  e2e_expect "$what: exit code" 0 "$(cat "$SWAY_STATUS_FILE")"
}

follows_mode_change "on Wayland" env -u DISPLAY "$program"
follows_mode_change "through XWayland" "$program"
