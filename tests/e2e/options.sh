#!/usr/bin/env bash
# The command line: --help and --version print and end with 0 and nothing else happens (not even
# a display is needed); a wrong option or a stray argument gives a usage line on stderr and 2; an
# option that names something that is not there says so in one line.
# Usage: options.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
out="$E2E_WORK/out"
err="$E2E_WORK/err"

# run_console ARGS...: runs it to its end; sets STATUS.
run_console() {
  STATUS=0
  timeout 20 "$program" "$@" >"$out" 2>"$err" || STATUS=$?
}

for help in --help -h; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$help" >"$out" 2>"$err" || e2e_fail "$help failed"
  e2e_expect "$help: first line" "Usage: opconsole [OPTION]..." "$(head -n 1 "$out")"
  grep -q -- "--hide-cursor SECONDS" "$out" || e2e_fail "$help does not name --hide-cursor"
  e2e_expect "$help: stderr" "" "$(cat "$err")"
done
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version >"$out" 2>"$err" || e2e_fail "--version failed"
[[ $(cat "$out") =~ ^opconsole\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || e2e_fail "--version: $(cat "$out")"
echo "ok: --version prints '$(cat "$out")'"

misuse() {
  local expected=$1
  shift
  run_console "$@"
  e2e_expect "exit code of '$*'" 2 "$STATUS"
  e2e_expect "first line on stderr for '$*'" "$expected" "$(head -n 1 "$err")"
  e2e_expect "usage line for '$*'" "Usage: opconsole [OPTION]..." "$(sed -n 2p "$err")"
  e2e_expect "stdout for '$*'" "" "$(cat "$out")"
}
misuse "opconsole: unrecognized option '--fullscreen'" --fullscreen
misuse "opconsole: unexpected argument 'ini'" ini
misuse "opconsole: option '--monitor' requires an argument" --keep-awake --monitor
misuse "opconsole: invalid number of seconds 'soon'" --hide-cursor soon

e2e_start_xvfb 640x480

run_console --config-dir "$E2E_WORK/nowhere"
e2e_expect "exit code for a missing configuration folder" 2 "$STATUS"
e2e_expect "stderr for a missing configuration folder" \
  "opconsole: configuration folder $E2E_WORK/nowhere: No such file or directory" "$(cat "$err")"

run_console --monitor 1
e2e_expect "exit code for a missing monitor" 1 "$STATUS"
e2e_expect "stderr for a missing monitor" \
  "opconsole: there is no monitor 1: the display has 1 monitor, counted from 0" "$(cat "$err")"

# A copy without an ini folder beside it has nothing to watch.
mkdir "$E2E_WORK/bare"
cp "$program" "$E2E_WORK/bare/"
STATUS=0
timeout 20 "$E2E_WORK/bare/opconsole" --watch >"$out" 2>"$err" || STATUS=$?
e2e_expect "exit code when the folder to watch is missing" 1 "$STATUS"
e2e_expect "stderr when the folder to watch is missing" \
  "opconsole: cannot watch $E2E_WORK/bare/ini/: No such file or directory" "$(cat "$err")"

# None of these opened a window.
e2e_expect "windows left on the display" 0 "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)"
