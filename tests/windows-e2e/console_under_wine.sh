#!/usr/bin/env bash
# The Windows console under Wine on Xvfb shows what the Linux console shows for the same
# configuration folder, and ends in order:
# - its picture covers the whole screen at start;
# - at start, after a click on the picture (the frame) and after a click on a menu entry (the
#   page, with the texts of this test's folder, saved as Windows saves them: Windows-1252, CR LF),
#   the screen equals pixel for pixel, outside the clock and its lamp, what the Linux build's
#   opconsole-preview draws for that state from the same folder (the Linux end-to-end test
#   preview_agrees shows that the preview equals the Linux console);
# - the exit control ends it with exit code 0, and so does a window close (WM_CLOSE, as
#   taskkill without /F sends it).
# Each screen check is also shown to tell the states apart (the screen before the console starts
# is not covered; each state differs from the reference of the next), so that none can pass on a
# screen that shows the wrong thing. Nothing here is timed: each step waits for its condition,
# generously, since Wine is slow to start and slower on a busy machine.
#
# Usage: console_under_wine.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
#   WINDOWS_BUILD_DIR holds opconsole.exe and the libraries' DLLs, LINUX_BUILD_DIR opconsole-preview.
# The Wine prefix is opconsole's end-to-end prefix (made on first use), ended when the test ends.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/lib.sh"
source "$here/screens.bash"

readonly windows_build=$1 linux_build=$2
readonly wine="$here/../../scripts/lib/wine.sh"
readonly fixture="$here/fixtures/ini"
readonly width=1920 height=1080
export E2E_WAIT_SECONDS="${E2E_WAIT_SECONDS:-120}"
# Both builds read the 8-bit texts the same way: Windows-1252 (Wine's code page for an English
# locale; on Linux, the bytes of a UTF-8 locale that are not UTF-8).
export LC_ALL=C.UTF-8
export WINEPREFIX="${OPCONSOLE_E2E_WINEPREFIX:-$HOME/.cache/opconsole-windows/wine-e2e}"

[[ -f $windows_build/opconsole.exe ]] || e2e_fail "$windows_build/opconsole.exe is not built"
[[ -x $linux_build/opconsole-preview ]] || e2e_fail "$linux_build/opconsole-preview is not built"

# Wine's server and its helpers for this prefix end with the test, however it ends.
windows_cleanup() {
  local status=$?
  "$wine" --release
  # The shared clean-up reads the exit status from $?; errexit must not act on it.
  set +e
  (exit "$status")
  e2e_cleanup
}
trap windows_cleanup EXIT


# reference NAME PREVIEW_OPTIONS...: the Linux build's picture of a state of the test's folder.
reference() {
  "$linux_build/opconsole-preview" --config-dir "$fixture" --size "${width}x$height" "${@:2}" \
    -o "$E2E_WORK/$1.png" || e2e_fail "opconsole-preview ${*:2} failed"
}
reference start
reference frame --show-frame
reference page --page Pumps

shot="$E2E_WORK/screen.png"
screen_agrees() { e2e_screenshot "$shot" && [[ $(outside_clock_differing "$shot" "$1") == 0 ]]; }

# agrees STATE: waits until the screen equals the reference of STATE.
agrees() {
  e2e_wait_until screen_agrees "$E2E_WORK/$1.png" ||
    e2e_fail "the screen and the Linux build's $1 differ in $(outside_clock_differing "$shot" "$E2E_WORK/$1.png") pixels outside the clock"
  echo "ok: the screen equals the Linux build's $1"
}

# differs STATE: the screen as it is now is not the reference of STATE.
differs() {
  local count
  count=$(outside_clock_differing "$shot" "$E2E_WORK/$1.png")
  ((count > 0)) || e2e_fail "the screen already equals the Linux build's $1"
  echo "ok: before that, the screen is not the Linux build's $1 ($count pixels differ)"
}

# The console's folder as a user unpacks it: the executable, the DLLs and the ini folder.
console="$E2E_WORK/console"
mkdir -p "$console"
cp "$windows_build/opconsole.exe" "$windows_build"/*.dll "$console/"
cp -r "$fixture" "$console/ini"

e2e_start_xvfb "${width}x$height"
# One Wine server serves the test's programs. It replaces any left from before, whose programs
# would keep the display they started with: Wine starts afresh on ours.
"$wine" --hold

! e2e_screen_covered "$shot" || e2e_fail "the screen counts as covered before the console starts"
echo "ok: before the console starts, the screen is not covered"
e2e_start_program "$wine" "$console/opconsole.exe"
e2e_wait_covered "$shot"
echo "ok: the picture covers the screen"
agrees start
differs frame

e2e_click $((width / 2)) $((height / 2))
agrees frame
differs page

# "Pumps", the menu's second entry, below the 75 pixels of the top bar.
e2e_click 40 135
agrees page

# The exit control lies 243 pixels left of the right edge and 31 above the bottom edge.
e2e_click $((width - 243)) $((height - 31))
e2e_wait_end
e2e_expect "exit code after the exit control" 0 "$PROGRAM_STATUS"

e2e_start_program "$wine" "$console/opconsole.exe"
e2e_wait_covered "$shot"
"$wine" taskkill /IM opconsole.exe >/dev/null
e2e_wait_end
e2e_expect "exit code after a window close" 0 "$PROGRAM_STATUS"
