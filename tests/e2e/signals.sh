#!/usr/bin/env bash
# Signals: SIGHUP shows the frame anew with the files' current texts; SIGPIPE, SIGUSR1, SIGUSR2
# and SIGALRM are ignored; SIGQUIT keeps its default, an end with a core dump (none is written
# here). SIGINT and SIGTERM are start_and_stop's.
# Usage: signals.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00

console="$E2E_WORK/console"
mkdir -p "$console/ini"
cp "$1/opconsole" "$console/"
printf '[FormLeft]\nPanel1=Alpha\n' >"$console/ini/default.ini"

e2e_start_xvfb 1920x1080
e2e_start_program "$console/opconsole"
e2e_wait_window
shot="$E2E_WORK/screen.png"
e2e_wait_covered "$shot"

# The first menu entry, right below the top bar, over the black left of the picture.
menu_entry() { convert "$1" -crop 180x36+10+75 +repage "$2"; }
e2e_click 960 540
e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
menu_entry "$shot" "$E2E_WORK/alpha.png"

printf '[FormLeft]\nPanel1=Omega Omega\n' >"$console/ini/default.ini"
for signal in PIPE USR1 USR2 ALRM HUP; do kill -"$signal" "$PROGRAM_PID"; done
entry_changed() {
  e2e_screenshot "$shot" && menu_entry "$shot" "$E2E_WORK/entry.png" &&
    [[ $(e2e_differing_pixels "$E2E_WORK/entry.png" "$E2E_WORK/alpha.png") != 0 ]]
}
e2e_wait_until entry_changed || e2e_fail "SIGHUP did not show the new text; stderr: $(e2e_stderr)"
e2e_running "$PROGRAM_PID" || e2e_fail "the program ended"
echo "ok: after SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM and SIGHUP the program runs and shows the new text"

ulimit -c 0
e2e_stop_program QUIT
e2e_expect "exit status after SIGQUIT" $((128 + 3)) "$PROGRAM_STATUS"
e2e_expect "stderr" "" "$(e2e_stderr)"
