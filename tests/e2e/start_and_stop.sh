#!/usr/bin/env bash
# The program covers the whole monitor with one window, and SIGTERM or SIGINT ends it in order
# with exit code 0. Without a display it says why in one line and fails without crashing.
# Usage: start_and_stop.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
[[ -x $program ]] || e2e_fail "$program is not built"

e2e_start_xvfb 1280x1024

for signal in TERM INT; do
  e2e_start_program "$program"
  e2e_wait_window
  e2e_wait_covered "$E2E_WORK/screen.png"
  e2e_expect "window geometry" "0,0 1280x1024" "$(e2e_window_geometry)"
  e2e_expect "visible windows" 1 "$(e2e_visible_window_count)"
  e2e_stop_program "$signal"
  e2e_expect "exit code after SIG$signal" 0 "$PROGRAM_STATUS"
done

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr" || status=$?
((status != 0 && status < 128)) || e2e_fail "without a display: exit code $status"
e2e_expect "lines on stderr without a display" 1 "$(wc -l <"$E2E_WORK/stderr")"
e2e_expect "stdout without a display" "" "$(cat "$E2E_WORK/stdout")"
echo "ok: without a display: exit code $status, '$(cat "$E2E_WORK/stderr")'"

# A display that answers nothing: our one line alone, naming the display, although no
# XDG_RUNTIME_DIR is set (a library would complain of that if the Wayland driver were tried).
status=0
env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:4242 "$program" >"$E2E_WORK/stdout" \
  2>"$E2E_WORK/stderr" || status=$?
((status != 0 && status < 128)) || e2e_fail "with a display that answers nothing: exit code $status"
e2e_expect "stderr with a display that answers nothing" "opconsole: cannot open the display :4242" \
  "$(cat "$E2E_WORK/stderr")"

# Without a session bus nothing is launched to start one: a dbus-launch early on the PATH would
# leave a mark.
mkdir -p "$E2E_WORK/bin"
printf '#!/bin/sh\ntouch "%s"\n' "$E2E_WORK/launched" >"$E2E_WORK/bin/dbus-launch"
chmod +x "$E2E_WORK/bin/dbus-launch"
PATH="$E2E_WORK/bin:$PATH" e2e_start_program env -u DBUS_SESSION_BUS_ADDRESS "$program"
e2e_wait_window
e2e_stop_program TERM
e2e_expect "exit code without a session bus" 0 "$PROGRAM_STATUS"
[[ ! -e $E2E_WORK/launched ]] || e2e_fail "dbus-launch was run"
echo "ok: nothing was launched for a session bus"
