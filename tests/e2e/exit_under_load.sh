#!/usr/bin/env bash
# Every orderly end gives exit code 0 and nothing on stderr, also on a busy machine: twenty
# presses of the exit control with the processor loaded and the pointer moving over the control,
# then close requests sent right after a click, each of which must end the program at once.
# Usage: exit_under_load.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
close_request="$1/tests/e2e/close_request"
[[ -x $program && -x $close_request ]] || e2e_fail "$program or $close_request is not built"

# A busy process per processor keeps the X server and the program waiting for their turn.
load=()
stop_load() {
  local status=$?
  ((${#load[@]} == 0)) || kill "${load[@]}" 2>/dev/null || true
  return "$status"
}
trap 'stop_load; e2e_cleanup' EXIT
for ((n = 0; n < $(nproc); n++)); do
  (while :; do :; done) &
  load+=($!)
done

e2e_start_xvfb 1024x768
# The server gets its turn last, as on a machine busy with more important work.
renice -n 19 -p "$XVFB_PID" >/dev/null


# The program with the frame laid out by a click on the picture.
start_with_frame() {
  e2e_start_program "$program"
  e2e_wait_window
  e2e_wait_until e2e_picture_shown || e2e_fail "the picture did not appear"
  e2e_click 512 384
  e2e_wait_until e2e_exit_shown || e2e_fail "the frame did not appear: $(e2e_screen_pixel "$E2E_EXIT_X" "$E2E_EXIT_Y")"
}

# Moves the pointer to and fro inside the exit control until the program has ended.
move_pointer_over_exit() {
  local step=0
  while e2e_running "$1"; do
    xdotool mousemove $((E2E_EXIT_X - 60 + step % 120)) $((E2E_EXIT_Y - 12 + step % 25)) 2>/dev/null || true
    step=$((step + 7))
  done
}

expect_clean_end() {
  e2e_wait_end
  e2e_expect "$1: exit code" 0 "$PROGRAM_STATUS"
  e2e_expect "$1: stderr" "" "$(e2e_stderr)"
}

for ((run = 1; run <= 20; run++)); do
  start_with_frame
  move_pointer_over_exit "$PROGRAM_PID" &
  mover=$!
  e2e_click "$E2E_EXIT_X" "$E2E_EXIT_Y"
  expect_clean_end "exit $run"
  wait "$mover"
done

for ((run = 1; run <= 10; run++)); do
  start_with_frame
  # Within a fraction of a second after a click on the picture.
  e2e_click 512 384
  "$close_request" "$PROGRAM_WINDOW"
  expect_clean_end "close request $run"
done
