#!/usr/bin/env bash
# --keep-awake under sway, with swayidle set to act after two idle seconds: through XWayland the
# idle time comes over the console without the option and stays away with it; natively on
# Wayland it stays away as well, and sway marks the console's window as inhibiting idle. sway
# runs nested in Xvfb, as the unprivileged user nobody when the test runs as root; without sway
# or swayidle the test is skipped (exit code 77) with the reason.
# Usage: sway_keep_awake.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1/opconsole"
e2e_compositor_user sway "$program"
command -v swayidle >/dev/null || e2e_skip "swayidle is not installed (apt-get install swayidle)"
e2e_start_xvfb 1024x768
e2e_sway_start 1

shot="$E2E_WORK/screen.png"
idle_mark="$E2E_WORK/idle"
frame_shown() { e2e_screenshot "$shot" && [[ $(e2e_pixel "$shot" 30 30) == "$E2E_TOP_BAR_AT_30_30" ]]; }
idle_came() { [[ -e $idle_mark ]]; }
idle_away() { [[ ! -e $idle_mark ]]; }

# console_with_idle_watch WHAT COMMAND...: starts the console in sway's session and, once its
# frame shows, swayidle, which marks the first time the session has been idle for 2 s.
console_with_idle_watch() {
  local what=$1
  shift
  rm -f "$idle_mark"
  e2e_sway_exec "$@" --show-frame
  e2e_wait_until frame_shown || e2e_fail "$what: the console did not show: $(cat "$SWAY_STDERR_FILE")"
  "${AS_USER[@]}" env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$E2E_RUNTIME" \
    WAYLAND_DISPLAY="$SWAY_WAYLAND" swayidle -w timeout 2 "touch $idle_mark" \
    >"$E2E_WORK/swayidle.log" 2>&1 &
  IDLE_PID=$!
  E2E_HELPER_PIDS+=($IDLE_PID)
}

stop_both() {
  kill -TERM "$IDLE_PID"
  wait "$IDLE_PID" || true
  e2e_sway_stop
  e2e_expect "$1: exit code" 0 "$(cat "$SWAY_STATUS_FILE")"
}

console_with_idle_watch "through XWayland" "$program"
e2e_wait_until idle_came || e2e_fail "the session never became idle without --keep-awake"
echo "ok: through XWayland without --keep-awake the session becomes idle"
stop_both "through XWayland"

console_with_idle_watch "through XWayland" "$program" --keep-awake
e2e_holds_for 6 idle_away || e2e_fail "through XWayland the session became idle with --keep-awake"
echo "ok: through XWayland with --keep-awake the session stays awake"
stop_both "through XWayland, kept awake"

console_with_idle_watch "on Wayland" env -u DISPLAY "$program" --keep-awake
e2e_holds_for 6 idle_away || e2e_fail "on Wayland the session became idle with --keep-awake"
echo "ok: on Wayland with --keep-awake the session stays awake"
inhibiting=$("${SWAY[@]}" -t get_tree | grep -c '"inhibit_idle": true' || true)
e2e_expect "windows inhibiting idle, as sway tells" 1 "$inhibiting"
stop_both "on Wayland"
