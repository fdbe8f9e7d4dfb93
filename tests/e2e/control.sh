#!/usr/bin/env bash
# opconsole-ctl changes what a running console shows: a page as a click on its entry shows it, the
# picture alone as at start, and the status in JSON; a wrong request ends with 2 and changes
# nothing; a client that sends half a request and stalls holds up neither the clock nor other
# requests; a socket file left by a killed console is taken over by the next one. Without
# XDG_RUNTIME_DIR the console runs without control and says so, as a warning in the journal.
# Usage: control.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0

program="$1/opconsole"
command="$1/opconsole-ctl"
shot="$E2E_WORK/screen.png"
mkdir -p "$E2E_WORK/site/wall"
printf '[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\n' >"$E2E_WORK/site/wall/default.ini"
printf '[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n' >"$E2E_WORK/site/wall/PowerGrid.ini"
cd "$E2E_WORK/site"

# ctl EXPECTED_CODE ARGS...: opconsole-ctl for the console of the folder "wall", which must end
# with EXPECTED_CODE; its stdout is kept in $E2E_WORK/answer.
ctl() {
  local expected=$1 status=0
  shift
  "$command" --config-dir wall "$@" >"$E2E_WORK/answer" 2>"$E2E_WORK/answer.stderr" || status=$?
  [[ $status == "$expected" ]] ||
    e2e_fail "opconsole-ctl $*: exit code $status, not $expected; stderr: $(cat "$E2E_WORK/answer.stderr")"
  echo "ok: opconsole-ctl $* ended with $status"
}

# The status's fields, read by a JSON reader: "SHOWN ENTRY PID".
status_fields() {
  ctl 0 status >/dev/null
  python3 -c 'import json, sys; s = json.load(sys.stdin); print(s["shown"], s["entry"], s["pid"])' \
    <"$E2E_WORK/answer"
}

# Whether the screen equals the reference left of the clock, which ticks on.
same_but_clock() {
  e2e_screenshot "$shot"
  [[ $(compare -metric AE "$shot[1600x1080+0+0]" "$1[1600x1080+0+0]" null: 2>&1) == 0 ]]
}

e2e_start_xvfb 1920x1080
e2e_start_program "$program" --config-dir wall
e2e_wait_window
e2e_wait_covered "$shot"
picture="$E2E_WORK/picture.png"
cp "$shot" "$picture"
e2e_expect "status at start" "picture None $PROGRAM_PID" "$(status_fields)"

ctl 0 page "Power Grid"
e2e_wait_pixel "$shot" 20 130 "$MAUVE_OVER_BLACK"
e2e_expect "the first entry with the page chosen" "$ORANGE_OVER_BLACK" "$(e2e_pixel "$shot" 20 90)"
page="$E2E_WORK/page.png"
cp "$shot" "$page"
e2e_expect "status with the page" "page Power Grid $PROGRAM_PID" "$(status_fields)"

# Refused, each with its reason, and the page stays as it was.
ctl 2 bogus
e2e_expect "the reason" "opconsole-ctl: unknown command 'bogus'" "$(head -n 1 "$E2E_WORK/answer.stderr")"
ctl 2 page "Life Support"
e2e_expect "the reason" "opconsole-ctl: no menu entry reads 'Life Support'" "$(cat "$E2E_WORK/answer.stderr")"
ctl 2 status now
same_but_clock "$page" || e2e_fail "a refused request changed the screen"
echo "ok: the refused requests changed nothing"

ctl 0 picture
e2e_wait_same "$shot" "$picture"
e2e_expect "status with the picture" "picture None $PROGRAM_PID" "$(status_fields)"

# Half a request, and then nothing: the clock still ticks and other requests are answered.
ctl 0 frame
e2e_wait_pixel "$shot" 20 90 "$ORANGE_OVER_BLACK"
socket=$(echo "$XDG_RUNTIME_DIR"/opconsole-*.sock)
[[ -S $socket ]] || e2e_fail "no control socket in $XDG_RUNTIME_DIR: $(ls -A "$XDG_RUNTIME_DIR")"
e2e_start_helper "$E2E_WORK/stalled" python3 -c '
import socket, sys, time
client = socket.socket(socket.AF_UNIX)
client.connect(sys.argv[1])
client.sendall(b"pag")
print("sent", flush=True)
time.sleep(600)' "$socket"
e2e_wait_until grep -q sent "$E2E_WORK/stalled" ||
  e2e_fail "the stalled client did not send: $(cat "$E2E_WORK/stalled.stderr")"
clock="$E2E_WORK/clock.png"
e2e_screenshot "$clock"
clock_moved() {
  e2e_screenshot "$shot"
  [[ $(compare -metric AE "$shot[320x75+1600+0]" "$clock[320x75+1600+0]" null: 2>&1) != 0 ]]
}
e2e_wait_until clock_moved || e2e_fail "the clock stood still while a client stalled"
echo "ok: the clock ticks while a client stalls"
e2e_expect "status while a client stalls" "frame None $PROGRAM_PID" "$(status_fields)"

# A console killed leaves its socket file; the next one replaces it.
kill -KILL "$PROGRAM_PID"
e2e_wait_end
[[ -S $socket ]] || e2e_fail "the killed console left no socket file behind; the test shows nothing"
ctl 1 status
e2e_start_program "$program" --config-dir wall
e2e_wait_window
e2e_wait_covered "$shot"
e2e_expect "status of the next console" "picture None $PROGRAM_PID" "$(status_fields)"
e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
e2e_expect "stderr" "" "$(e2e_stderr)"
[[ ! -e $socket ]] || e2e_fail "the socket file stayed after an orderly end"
ctl 1 status
echo "ok: without a console: $(cat "$E2E_WORK/answer.stderr")"

# Without a runtime folder the console runs without control and says so in one line.
e2e_start_program env -u XDG_RUNTIME_DIR "$program" --config-dir wall
e2e_wait_window
e2e_stop_program TERM
e2e_expect "stderr without XDG_RUNTIME_DIR" "opconsole: running without control: XDG_RUNTIME_DIR is not set" "$(e2e_stderr)"

# The same where stderr is the journal (JOURNAL_STREAM names the file stderr is): the line
# carries a warning's priority. A redirection into an existing file keeps its inode.
: >"$E2E_WORK/stderr"
journal=$(stat -c %d:%i "$E2E_WORK/stderr")
e2e_start_program env -u XDG_RUNTIME_DIR JOURNAL_STREAM="$journal" "$program" --config-dir wall
e2e_wait_window
e2e_stop_program TERM
e2e_expect "stderr into the journal" "<4>opconsole: running without control: XDG_RUNTIME_DIR is not set" "$(e2e_stderr)"
