#!/usr/bin/env bash
# What a service manager that started the console as Type=notify hears on its socket
# (NOTIFY_SOCKET): READY=1 once the first frame is on the screen; with a watchdog (WATCHDOG_USEC)
# WATCHDOG=1 from the event loop, none while the process is stopped and again once it goes on;
# without a watchdog, READY=1 alone.
# Usage: service_notify.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

console="$1/opconsole"
socket="$E2E_WORK/notify.socket"
notices="$E2E_WORK/notices"
shot="$E2E_WORK/screen.png"
e2e_start_helper "$notices" "$1/tests/e2e/notify-listener" "$socket"
e2e_wait_until test -S "$socket" || e2e_fail "no listener on $socket: $(cat "$notices.stderr")"

# heard NOTICE: how many times it came.
heard() { grep -cx "$1" "$notices" || true; }
heard_at_least() { (($(heard "$1") >= $2)); }
heard_exactly() { (($(heard "$1") == $2)); }
stopped() { [[ $(cut -d' ' -f3 "/proc/$PROGRAM_PID/stat") == T ]]; }

# start_console VARIABLE=VALUE...: the console with the manager's variables, once it said it is
# ready.
start_console() {
  : >"$notices"
  e2e_start_program env NOTIFY_SOCKET="$socket" "$@" "$console"
  e2e_wait_until heard_at_least READY=1 1 ||
    e2e_fail "no READY=1; heard: $(cat "$notices"); stderr: $(e2e_stderr)"
  # Ready means the first frame has been presented.
  e2e_screen_covered "$shot" ||
    e2e_fail "READY=1 came before the first frame: $(e2e_uncovered_pixels "$shot") pixels uncovered"
  echo "ok: READY=1 with the first frame on the screen"
}

stop_console() {
  e2e_stop_program TERM
  e2e_expect "exit code" 0 "$PROGRAM_STATUS"
  e2e_expect "READY=1 notices" 1 "$(heard READY=1)"
}

e2e_start_xvfb 1280x720

# A watchdog of one second: a ping every half second.
start_console WATCHDOG_USEC=1000000
e2e_wait_until heard_at_least WATCHDOG=1 3 || e2e_fail "no pings; heard: $(cat "$notices")"
echo "ok: pings while the loop turns"

kill -STOP "$PROGRAM_PID"
e2e_wait_until stopped || e2e_fail "the console did not stop"
sleep 1 # a ping sent just before the stop reaches the listener
pings=$(heard WATCHDOG=1)
e2e_holds_for 3 heard_exactly WATCHDOG=1 "$pings" ||
  e2e_fail "pings while the process was stopped: $pings, then $(heard WATCHDOG=1)"
echo "ok: no ping in 3 s while the process is stopped"
kill -CONT "$PROGRAM_PID"
e2e_wait_until heard_at_least WATCHDOG=1 $((pings + 2)) || e2e_fail "no pings after SIGCONT"
echo "ok: pings again once the process goes on"
stop_console

# Without a watchdog: no pings, though the loop turns (the clock ticks every second).
start_console
e2e_holds_for 3 heard_exactly WATCHDOG=1 0 || e2e_fail "pings without a watchdog: $(cat "$notices")"
echo "ok: no ping without a watchdog"
stop_console
