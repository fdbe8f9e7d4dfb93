#!/usr/bin/env bash
# Under sway, which shows every new window on the output that has the focus whatever the window
# asks, `--monitor 1` covers the second output, exactly as on X11, and leaves the first alone,
# through XWayland and natively; a click on the exit control there, made on the nested output's
# window, reaches the console through sway and ends it with 0. sway runs nested in Xvfb with two outputs,
# as the unprivileged user nobody when the test runs as root; without sway the test is skipped
# (exit code 77) with the reason.
# Usage: sway_monitor.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_setup sway "$program"
e2e_sway_start 2

shot="$E2E_WORK/screen.png"
same_but_clock() { e2e_same_but_clock "$shot"; }

# covers_second_output WHAT COMMAND...: the console, started by sway with `--monitor 1`, covers
# the second output as on X11 and leaves the first alone; a click on its exit control ends it.
covers_second_output() {
  local what=$1
  shift
  e2e_sway_exec "$@" --monitor 1 --show-frame
  e2e_sway_show X11-2
  e2e_wait_until same_but_clock ||
    e2e_fail "$what: the second output does not show the console: $(e2e_differing_pixels "$shot" "$E2E_REFERENCE") pixels differ; stderr: $(cat "$SWAY_STDERR_FILE")"
  echo "ok: $what: --monitor 1 covers the second output as on X11"

  e2e_sway_show X11-1
  e2e_wait_until first_output_free || e2e_fail "$what: the first output shows the console too"
  echo "ok: $what: the first output does not show the console"

  e2e_sway_show X11-2
  e2e_click "$E2E_EXIT_X" "$E2E_EXIT_Y"
  e2e_wait_until test -s "$SWAY_STATUS_FILE" ||
    e2e_fail "$what: a click on the exit control did not end the console"
  e2e_expect "$what: exit code" 0 "$(cat "$SWAY_STATUS_FILE")"
  e2e_expect "$what: the console's stderr" "" "$(cat "$SWAY_STDERR_FILE")"
}

# The output's window on the Xvfb is drawn anew once it is raised.
first_output_free() { e2e_screenshot "$shot" && [[ $(e2e_pixel "$shot" 30 30) != "$E2E_TOP_BAR_AT_30_30" ]]; }

covers_second_output "through XWayland" "$program"
covers_second_output "on Wayland" env -u DISPLAY "$program"
