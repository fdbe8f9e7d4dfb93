#!/usr/bin/env bash
# The harness's own checks fail against a program that never draws (sleep): no window, the
# screen not covered, a pixel that never changes, a screen that never matches, a program that
# never ends, no first frame for the whole-process measurements. Each failure names what the
# check saw. The root colour survives clients coming
# and going, so an uncovered screen cannot pass for a covered one.
# Usage: harness_can_fail.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly WIDTH=320 HEIGHT=240

# expect_failure WHAT EXPECTED_MESSAGE STEP...: the step, run with a short wait, fails with a
# message containing EXPECTED_MESSAGE.
expect_failure() {
  local what=$1 expected=$2 status=0 message
  shift 2
  # A subshell, since a failing step ends the shell it runs in.
  (E2E_WAIT_SECONDS=2 "$@") >/dev/null 2>"$E2E_WORK/failure" || status=$?
  message=$(<"$E2E_WORK/failure")
  ((status != 0)) || e2e_fail "$what passed for a program that never draws"
  [[ $message == *"$expected"* ]] || e2e_fail "$what: expected a message with '$expected', got '$message'"
  echo "ok: $what fails: $message"
}

e2e_start_xvfb "${WIDTH}x$HEIGHT"
e2e_start_program sleep 600
shot="$E2E_WORK/screen.png"

# xsetroot has left, and xdotool comes and goes: the server must not reset the root to black.
xdotool getmouselocation >/dev/null
e2e_screenshot "$shot"
e2e_expect "pixels showing the root colour" $((WIDTH * HEIGHT)) "$(e2e_uncovered_pixels "$shot")"

expect_failure "waiting for a window" "no window of the program appeared within 2 s" \
  e2e_wait_window
expect_failure "waiting for a covered screen" "$((WIDTH * HEIGHT)) pixels show the root" \
  e2e_wait_covered "$shot"
expect_failure "waiting for a black pixel" "did not become 000000: $E2E_ROOT_COLOUR" \
  e2e_wait_pixel "$shot" 10 10 000000
convert -size "${WIDTH}x$HEIGHT" xc:black "$E2E_WORK/black.png"
expect_failure "waiting for a black screen" "$((WIDTH * HEIGHT)) pixels differ" \
  e2e_wait_same "$shot" "$E2E_WORK/black.png"
expect_failure "waiting for the end" "the program did not end" e2e_wait_end
probe="$1/bench/process/first_frame_probe"
[[ -x $probe ]] || e2e_fail "$probe is not built"
expect_failure "the first-frame probe of bench/process" "no settled frame within 2000 ms" \
  "$probe" "$E2E_ROOT_COLOUR" 2000

# The same steps pass where the screen does show what they wait for.
e2e_wait_pixel "$shot" 10 10 "$E2E_ROOT_COLOUR"
