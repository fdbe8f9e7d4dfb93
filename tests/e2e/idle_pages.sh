#!/usr/bin/env bash
# Once only the clock has changed for a while, the console gives the pages of the other rows of
# its frame's shared memory back to the system. The screen stays as it was: uncovered after
# another window lay over it, the console shows the same frame again, and a click on the menu
# still shows its page whole.
# Usage: idle_pages.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0
readonly WIDTH=1920 HEIGHT=1080 TOP_BAR=75

other=
stop_other_and_clean_up() {
  [[ -z $other ]] || kill "$other" 2>/dev/null || true
  if (exit "$1"); then e2e_cleanup; else e2e_cleanup; fi
}
trap 'stop_other_and_clean_up "$?"' EXIT

# The console keeps less than a quarter of the frame's shared memory (four bytes a pixel).
pages_given_back() {
  local kept
  kept=$(awk '/^RssShmem:/ { print $2 * 1024 }' "/proc/$PROGRAM_PID/status")
  ((kept < WIDTH * HEIGHT))
}
wait_pages_given_back() {
  e2e_wait_until pages_given_back ||
    e2e_fail "the frame's pages stayed: $(grep RssShmem "/proc/$PROGRAM_PID/status")"
}

# Differing pixels below the top bar, where the clock ticks.
pixels_differing_from() {
  e2e_screenshot "$E2E_WORK/now.png" || return 1
  compare -metric AE -extract "${WIDTH}x$((HEIGHT - TOP_BAR))+0+$TOP_BAR" "$1" \
    "$E2E_WORK/now.png" null: 2>&1 || true
}
screen_shows() { [[ $(pixels_differing_from "$1") == 0 ]]; }

e2e_start_xvfb "${WIDTH}x$HEIGHT"
e2e_start_program "$1/opconsole"
e2e_wait_window
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$shot"
e2e_click $((WIDTH / 2)) $((HEIGHT / 2))
e2e_wait_pixel "$shot" 20 135 "$ORANGE_OVER_BLACK"
e2e_click 40 135
e2e_wait_pixel "$shot" 20 135 "$MAUVE_OVER_BLACK"

wait_pages_given_back
echo "ok: the frame's pages went back"
frame="$E2E_WORK/frame.png"
e2e_screenshot "$frame"

# The console stays above other windows: it is raised over this one, which uncovers all of it.
xlogo -geometry "${WIDTH}x$HEIGHT+0+0" -bg white >/dev/null 2>&1 &
other=$!
timeout 20 xdotool search --sync --onlyvisible --class xlogo >/dev/null ||
  e2e_fail "the other window did not appear"
e2e_wait_until screen_shows "$frame" ||
  e2e_fail "uncovered, the console's frame differs in $(pixels_differing_from "$frame") pixels"
echo "ok: uncovered, the console shows its frame again"
kill "$other"
other=

wait_pages_given_back
e2e_click 40 90
e2e_wait_pixel "$shot" 20 135 "$ORANGE_OVER_BLACK"
e2e_click 40 135
e2e_wait_until screen_shows "$frame" ||
  e2e_fail "the page shown again differs in $(pixels_differing_from "$frame") pixels"
echo "ok: a click after the pages went back shows the page whole"

e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
