#!/usr/bin/env bash
# --no-dialogs: an error inside a handler goes to stderr as one line and the console goes on;
# without the option the same error opens a message box. The error is real: once the frame is
# shown the console may not grow by more than 2 MB, and the chosen page file is a single line of
# 4 MiB, the largest file the console reads.
# Usage: no_dialogs.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0

program="$1/opconsole"
shot="$E2E_WORK/screen.png"
mkdir "$E2E_WORK/wall"
printf '[FormLeft]\nPanel1=Navigation\nPanel2=Huge\n' >"$E2E_WORK/wall/default.ini"
{
  printf '[1]\nPanel6='
  head -c $((4 * 1024 * 1024 - 11)) /dev/zero | tr '\0' x
} >"$E2E_WORK/wall/Huge.ini"

e2e_start_xvfb 1920x1080

# The console's window and the message box both carry the program's title.
windows_titled_opconsole() { xwininfo -root -children | grep -c '"opconsole":' || true; }
two_windows() { [[ $(windows_titled_opconsole) == 2 ]]; }
stderr_has_line() { [[ $(wc -l <"$E2E_WORK/stderr") -ge 1 ]]; }

# start_and_fail ARGS...: starts the console, caps its memory, lays the frame out and chooses
# the entry whose page file cannot be held.
start_and_fail() {
  e2e_start_program "$program" --config-dir "$E2E_WORK/wall" "$@"
  e2e_wait_window
  e2e_wait_covered "$shot"
  e2e_click 960 540
  e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
  local size
  size=$(awk '/^VmSize:/ { print $2 }' "/proc/$PROGRAM_PID/status")
  prlimit --pid "$PROGRAM_PID" --as=$(((size + 2 * 1024) * 1024))
  e2e_click 40 130
}

start_and_fail
e2e_wait_until two_windows || e2e_fail "no message box without --no-dialogs"
echo "ok: without --no-dialogs the error opens a message box"
# SDL shows the box from a child process, which would outlive the console.
box_shower=$(cat /proc/"$PROGRAM_PID"/task/*/children)
kill -KILL $box_shower "$PROGRAM_PID"
e2e_wait_end
no_window_left() { [[ $(windows_titled_opconsole) == 0 ]]; }
e2e_wait_until no_window_left || e2e_fail "the message box outlived the console"

start_and_fail --no-dialogs
e2e_wait_until stderr_has_line || e2e_fail "nothing on stderr with --no-dialogs"
e2e_expect "the error on stderr" "opconsole: std::bad_alloc." "$(e2e_stderr)"
# The console goes on: the entry is chosen, back returns to the start page, and no box is open.
e2e_wait_pixel "$shot" 20 130 "$MAUVE_OVER_BLACK"
e2e_click 300 1040
e2e_wait_pixel "$shot" 20 130 "$ORANGE_OVER_BLACK"
e2e_expect "windows titled opconsole" 1 "$(windows_titled_opconsole)"
e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
