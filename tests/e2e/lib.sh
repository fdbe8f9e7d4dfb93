# Shared steps of the end-to-end tests, to be sourced: a virtual X server of a chosen size, the
# program under test in the background, screenshots, pixels, clicks and signals. Every step
# waits for a condition with a time limit, never for a fixed time, and says what it saw when the
# limit passes. Xvfb and the program are ended when the test script exits, however it exits;
# what else a test leaves running, or all of it when the script is killed, the reaper ends that
# ctest runs each script under (reaper.cpp).
#
# E2E_WAIT_SECONDS: how long a step waits for the screen or the program (default 20).

set -euo pipefail

# What the root window shows where no window covers it: a colour that no screen of the program
# uses, so that a screenshot tells covered from uncovered pixels.
readonly E2E_ROOT_COLOUR=FF00FF

E2E_WORK=$(mktemp -d)
# A private runtime folder, as a login session has one: the console's control socket lies there.
export XDG_RUNTIME_DIR="$E2E_WORK/session"
mkdir -m 700 "$XDG_RUNTIME_DIR"
XVFB_PID=""
PROGRAM_PID=""
PROGRAM_WINDOW=""
E2E_HELPER_PIDS=()

e2e_cleanup() {
  local status=$? pid
  if [[ -n $PROGRAM_PID ]]; then kill -KILL "$PROGRAM_PID" 2>/dev/null || true; fi
  for pid in "${E2E_HELPER_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  if [[ -n $XVFB_PID ]]; then
    kill -TERM "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$E2E_WORK"
  exit "$status"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# e2e_expect WHAT EXPECTED ACTUAL
e2e_expect() {
  [[ $2 == "$3" ]] || e2e_fail "$1: expected '$2', got '$3'"
  echo "ok: $1 is '$3'"
}

# e2e_start_xvfb WIDTHxHEIGHT: a server on a free display number; DISPLAY is exported once it
# accepts connections (Xvfb reports its number through -displayfd only then).
e2e_start_xvfb() {
  local number fifo="$E2E_WORK/display"
  rm -f "$fifo"
  mkfifo "$fifo"
  # -noreset: without it the server resets whenever its last client leaves (xsetroot, below),
  # and the root colour that tells covered from uncovered pixels would be gone.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$fifo" 2>"$E2E_WORK/xvfb.log" &
  XVFB_PID=$!
  read -r -t 20 number <"$fifo" || e2e_fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
  export DISPLAY=":$number"
  xsetroot -solid "#$E2E_ROOT_COLOUR"
}

# e2e_start_program COMMAND...: runs it in the background, its output kept for e2e_stderr.
# Job control gives it the default signal handling; a script's background command would
# otherwise ignore SIGINT.
e2e_start_program() {
  set -m
  "$@" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr" &
  PROGRAM_PID=$!
  set +m
}

e2e_stderr() { cat "$E2E_WORK/stderr"; }

# e2e_start_helper OUTPUT COMMAND...: runs a helper of the test (a listener, say) in the
# background until the test ends, its stdout appended to OUTPUT.
e2e_start_helper() {
  local output=$1
  shift
  "$@" >>"$output" 2>"$output.stderr" &
  E2E_HELPER_PIDS+=($!)
}

# Waits until the program has mapped a window and keeps its id in PROGRAM_WINDOW.
e2e_wait_window() {
  local limit=${E2E_WAIT_SECONDS:-20} state="is still running"
  PROGRAM_WINDOW=$(timeout "$limit" xdotool search --sync --onlyvisible --pid "$PROGRAM_PID" |
    head -n 1) && return
  e2e_running "$PROGRAM_PID" || state="has ended"
  e2e_fail "no window of the program appeared within $limit s (the program $state); stderr: $(e2e_stderr)"
}

e2e_visible_window_count() {
  xdotool search --onlyvisible --pid "$PROGRAM_PID" | wc -l
}

# Prints "LEFT,TOP WIDTHxHEIGHT" of PROGRAM_WINDOW in desktop coordinates.
e2e_window_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$PROGRAM_WINDOW" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  echo "$X,$Y ${WIDTH}x$HEIGHT"
}

# e2e_screenshot FILE: the whole screen as PNG.
e2e_screenshot() {
  xwd -root -silent | convert xwd:- png:"$1"
}

# e2e_pixel FILE X Y: the pixel's colour as RRGGBB.
e2e_pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# e2e_uncovered_pixels FILE: how many pixels show the root window.
e2e_uncovered_pixels() {
  convert "$1" -alpha off -fill black +opaque "#$E2E_ROOT_COLOUR" -fill white \
    -opaque "#$E2E_ROOT_COLOUR" -format "%[fx:round(mean*w*h)]" info:
}

# e2e_wait_until COMMAND...: runs the command every 50 ms until it succeeds; fails (returns 1)
# when it has not within E2E_WAIT_SECONDS.
e2e_wait_until() {
  local deadline=$((SECONDS + ${E2E_WAIT_SECONDS:-20}))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# e2e_holds_for SECONDS COMMAND...: true when COMMAND stays true, asked five times a second, for
# the whole time; false at its first failure.
e2e_holds_for() {
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS < deadline)); do
    "$@" || return 1
    sleep 0.2
  done
}

# e2e_wait_covered FILE: waits until the program's frame covers the whole screen; FILE keeps
# the last screenshot.
e2e_screen_covered() { e2e_screenshot "$1" && [[ $(e2e_uncovered_pixels "$1") == 0 ]]; }
e2e_wait_covered() {
  e2e_wait_until e2e_screen_covered "$1" ||
    e2e_fail "the screen was not covered: $(e2e_uncovered_pixels "$1") pixels show the root; stderr: $(e2e_stderr)"
}

# e2e_click X Y: a left click at desktop coordinates.
e2e_click() {
  xdotool mousemove "$1" "$2" click 1
}

# e2e_running PID: whether the process lives; an ended child stays a zombie until it is waited for.
e2e_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat:0:1} != Z ]]
}

e2e_ended() { ! e2e_running "$PROGRAM_PID"; }

# e2e_wait_end: waits until the program has ended and sets PROGRAM_STATUS to its exit code.
e2e_wait_end() {
  e2e_wait_until e2e_ended ||
    e2e_fail "the program did not end: $(e2e_visible_window_count) windows still shown"
  PROGRAM_STATUS=0
  wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
  PROGRAM_PID=""
  if ((PROGRAM_STATUS != 0)); then
    echo "the program ended with exit code $PROGRAM_STATUS; stderr: $(e2e_stderr)" >&2
  fi
}

# e2e_stop_program SIGNAL: sends it and, once the program has ended, sets PROGRAM_STATUS.
e2e_stop_program() {
  kill -"$1" "$PROGRAM_PID"
  e2e_wait_end
}

# e2e_screen_pixel X Y: the screen's pixel at the point now, as RRGGBB.
e2e_screen_pixel() { xwd -root -silent | convert xwd:- -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

# The exit control at 1024 x 768: the bottom bar's lavender panel, 705 to 857 across and 717 to
# 757 down. Lavender at 200/255 over any picture has red of at least 122 and blue of at least
# 200; the dark picture there has neither, so the control shows exactly while the frame does.
readonly E2E_EXIT_X=780 E2E_EXIT_Y=737
e2e_exit_shown() {
  local colour
  colour=$(e2e_screen_pixel "$E2E_EXIT_X" "$E2E_EXIT_Y")
  ((16#${colour:0:2} >= 122 && 16#${colour:4:2} >= 200))
}

# Whether the picture shows at 1024 x 768: the middle of the screen is not the root's colour.
e2e_picture_shown() { [[ $(e2e_screen_pixel 512 384) != "$E2E_ROOT_COLOUR" ]]; }

# e2e_wait_pixel FILE X Y RRGGBB: waits until the screen shows that colour at the point; FILE
# keeps the last screenshot.
e2e_screen_pixel_is() { e2e_screenshot "$1" && [[ $(e2e_pixel "$1" "$2" "$3") == "$4" ]]; }
e2e_wait_pixel() {
  e2e_wait_until e2e_screen_pixel_is "$@" ||
    e2e_fail "($2, $3) did not become $4: $(e2e_pixel "$1" "$2" "$3")"
  echo "ok: ($2, $3) is $4"
}

# e2e_differing_pixels A B: how many pixels of two screenshots differ.
e2e_differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# e2e_wait_same FILE REFERENCE: waits until the screen equals the reference screenshot.
e2e_screen_equals() { e2e_screenshot "$1" && [[ $(e2e_differing_pixels "$1" "$2") == 0 ]]; }
e2e_wait_same() {
  e2e_wait_until e2e_screen_equals "$@" ||
    e2e_fail "the screen did not return to $2: $(e2e_differing_pixels "$1" "$2") pixels differ"
  echo "ok: the screen equals $(basename "$2")"
}

# e2e_column_max FILE X: the brightest channel value in one column, 0 when it is all black.
e2e_column_max() {
  convert "$1" -crop "1x$(identify -format %h "$1")+$2+0" +repage -format "%[fx:round(255*maxima)]" info:
}

# e2e_cursor_is PROBE shown|hidden: whether the X server's pointer shows an image (PROBE is
# x11-probe).
e2e_cursor_is() { [[ $("$1" cursor) == "$2" ]]; }

# e2e_pointer_hides PROBE X Y: with the console started with --hide-cursor 1, the pointer moved
# to (X, Y) disappears, comes back when it moves again, and disappears once more.
e2e_pointer_hides() {
  xdotool mousemove "$2" "$3"
  e2e_wait_until e2e_cursor_is "$1" hidden || e2e_fail "the pointer did not disappear"
  echo "ok: the pointer disappeared"
  xdotool mousemove $(($2 + 10)) $(($3 + 10))
  e2e_wait_until e2e_cursor_is "$1" shown || e2e_fail "the pointer did not come back when moved"
  echo "ok: the pointer came back when moved"
  e2e_wait_until e2e_cursor_is "$1" hidden || e2e_fail "the pointer did not disappear again"
  echo "ok: the pointer disappeared again"
}

# The nested compositor tests (cage, weston, sway) share what follows.

# e2e_skip REASON: the test cannot run here; ctest counts exit code 77 as skipped.
e2e_skip() {
  echo "SKIPPED: $*"
  exit 77
}

# e2e_compositor_user COMPOSITOR PROGRAM: skips unless COMPOSITOR is installed and its user can
# run PROGRAM. That user is the unprivileged nobody when the test runs as root, since compositors
# refuse root, else the user running the test: AS_USER is the command prefix to run as it, and
# E2E_RUNTIME a private XDG_RUNTIME_DIR it owns.
e2e_compositor_user() {
  command -v "$1" >/dev/null || e2e_skip "$1 is not installed (apt-get install $1)"
  E2E_RUNTIME="$E2E_WORK/runtime"
  mkdir -m 700 "$E2E_RUNTIME"
  AS_USER=()
  if ((EUID == 0)); then
    chown nobody "$E2E_RUNTIME" "$E2E_WORK"
    AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  "${AS_USER[@]}" test -x "$2" ||
    e2e_skip "the user nobody cannot run $2 (a folder on its path is closed to others)"
}

# e2e_compositor_setup COMPOSITOR PROGRAM: e2e_compositor_user; then, on a 1024 x 768 Xvfb (the
# size of the compositors' nested output), saves what the console shows on X11 with the frame
# laid out as E2E_REFERENCE, and stops it.
readonly E2E_TOP_BAR_AT_30_30=CC7F08 # orange over the picture on a 1024 x 768 screen
e2e_compositor_setup() {
  e2e_compositor_user "$@"
  local shot="$E2E_WORK/x11-shot.png"
  E2E_REFERENCE="$E2E_WORK/x11.png"
  e2e_start_xvfb 1024x768
  e2e_start_program "$2" --show-frame
  e2e_wait_window
  e2e_wait_pixel "$shot" 30 30 "$E2E_TOP_BAR_AT_30_30"
  cp "$shot" "$E2E_REFERENCE"
  e2e_stop_program TERM
}

# e2e_same_but_clock SHOT: the screen, kept as SHOT, equals E2E_REFERENCE but for the clock,
# which ticks on between the runs.
e2e_same_but_clock() {
  e2e_screenshot "$1"
  local area
  for area in 700x768+0+0 324x690+700+78; do
    [[ $(compare -metric AE "$1[$area]" "${E2E_REFERENCE}[$area]" null: 2>&1) == 0 ]] || return 1
  done
}

# e2e_sway_start OUTPUTS [CONFIG_LINE...]: sway, with XWayland, nested in the running Xvfb as
# AS_USER, with OUTPUTS outputs of 1024 x 768 named X11-1, X11-2, ... and the lines given in its
# configuration. Each output is a window on the Xvfb at its corner, so a screenshot shows the one
# raised last (e2e_sway_show). SWAY is then the command that sends sway a command (swaymsg),
# SWAY_WAYLAND its Wayland display's name, SWAY_PID its process.
e2e_sway_start() {
  local config="$E2E_WORK/sway.config"
  printf '%s\n' "xwayland enable" "${@:2}" >"$config"
  set -m
  "${AS_USER[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$E2E_RUNTIME" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS="$1" WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$config" >"$E2E_WORK/sway.log" 2>&1 &
  SWAY_PID=$!  # setpriv and env each run the next program in their place
  E2E_HELPER_PIDS+=("$SWAY_PID")
  set +m
  e2e_wait_until sway_listens || e2e_fail "sway did not start: $(tail -5 "$E2E_WORK/sway.log")"
  SWAY=(env XDG_RUNTIME_DIR="$E2E_RUNTIME" swaymsg -s "$(compgen -G "$E2E_RUNTIME/sway-ipc.*")")
  SWAY_WAYLAND=$(basename "$(compgen -G "$E2E_RUNTIME/wayland-[0-9]")")
  # Where sway shows a new window: on the first output, whatever the window asks.
  "${SWAY[@]}" focus output X11-1 >/dev/null
}
sway_listens() {
  compgen -G "$E2E_RUNTIME/sway-ipc.*" >/dev/null && compgen -G "$E2E_RUNTIME/wayland-[0-9]" >/dev/null
}

# e2e_sway_show OUTPUT: raises that output's window on the Xvfb, for screenshots and clicks.
e2e_sway_show() {
  local window
  window=$(xwininfo -root -children | awk -v name="\"wlroots - $1\":" '$2 " " $3 " " $4 == name { print $1 }')
  [[ -n $window ]] || e2e_fail "sway has no output $1"
  xdotool windowraise "$window"
}

# e2e_sway_exec COMMAND...: runs COMMAND as sway runs its programs (`swaymsg exec`), in its
# session with DISPLAY (XWayland) and WAYLAND_DISPLAY set; its process id lands in SWAY_PID_FILE,
# its exit code in SWAY_STATUS_FILE, its stderr in SWAY_STDERR_FILE once it ends.
SWAY_PID_FILE="" SWAY_STATUS_FILE="" SWAY_STDERR_FILE=""
e2e_sway_exec() {
  local launch="$E2E_WORK/launch"
  SWAY_PID_FILE="$E2E_WORK/inside.pid" SWAY_STATUS_FILE="$E2E_WORK/inside.status"
  SWAY_STDERR_FILE="$E2E_WORK/inside.err"
  rm -f "$SWAY_PID_FILE" "$SWAY_STATUS_FILE"
  cat >"$launch" <<LAUNCH
#!/bin/sh
"\$@" 2>"$SWAY_STDERR_FILE" &
echo \$! >"$SWAY_PID_FILE"
wait \$!
echo \$? >"$SWAY_STATUS_FILE"
LAUNCH
  chmod 755 "$launch"
  "${SWAY[@]}" exec "$launch $(printf '%q ' "$@")" >/dev/null
  e2e_wait_until test -s "$SWAY_PID_FILE" || e2e_fail "sway did not start $1"
  E2E_HELPER_PIDS+=("$(cat "$SWAY_PID_FILE")")
}

# e2e_sway_stop: ends what e2e_sway_exec started with SIGTERM and waits for its exit code.
e2e_sway_stop() {
  kill -TERM "$(cat "$SWAY_PID_FILE")"
  e2e_wait_until test -s "$SWAY_STATUS_FILE" || e2e_fail "$(cat "$SWAY_PID_FILE") did not end"
}
