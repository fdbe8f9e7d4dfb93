#!/usr/bin/env bash
# From a click on a menu entry to the console's answer on the X server's screen, beside a minimal
# SDL2 program that redraws a box of the same size on a click, at 1920 x 1080 and 3840 x 2160.
#
# The box is what the click must change: every pixel that differs between two pages of the sample
# configuration lies in it. click_probe clicks through XTest, reads the box with MIT-SHM and times
# each click to the moment the box shows what it shows once the program has settled. The console
# and the minimal program take turns, a few clicks at a time, so that both meet the same load;
# then each gets a few clicks that follow a pause of some seconds, by which the console's frame has
# given its pages back.
# Before timing, the probe must fail on a click that changes nothing, so that a broken program
# cannot pass for a fast one.
# Prints the median of each and their ratio; exits non-zero when the ratio of the clicks in turn is
# over its budget. The clicks after a pause have none: the probe's press and release come at once,
# so they pay for the pages that the console takes back at a press, which a person's click, held
# down for tens of milliseconds, does not.
# Usage: bench/process/click_to_pixels.sh [BUILD_DIR]   (default: build)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=bench/process/lib.sh
source "$root/bench/process/lib.sh"

build=$(cd "${1:-$root/build}" && pwd)
program="$build/opconsole"
tools="$build/bench/process"
for executable in "$program" "$tools/click_probe" "$tools/minimal_sdl_window"; do
  [[ -x $executable ]] || e2e_fail "$executable is not built"
done

readonly SIZES=(1920x1080 3840x2160)
readonly ROUNDS=3 CLICKS_PER_ROUND=5
# Clicks that each follow a pause, by which the console's frame has given its pages back.
readonly IDLE_CLICKS=5 IDLE_SECONDS=6
readonly TIMEOUT_MS=20000
readonly BUDGET_RATIO=1.2
# The sample configuration's first two menu entries, "Power Grid" and "Life Support", below the
# 75 pixels of the top bar and 40 pixels apart; the highlight of a chosen entry over black.
readonly ENTRIES=("40,135" "40,175")

# The screen below the top bar, where the clock ticks whatever is clicked.
readonly TOP_BAR_HEIGHT=75
page_shot() {
  e2e_screenshot "$1" &&
    convert "$1" -crop "${width}x$((height - TOP_BAR_HEIGHT))+0+$TOP_BAR_HEIGHT" +repage "$1"
}

# settled_page_shot FILE: the screen below the top bar, taken twice the same in a row, so that it
# falls between no two rectangles of one presented frame.
page_shot_again_same() {
  page_shot "$1.next"
  [[ $(e2e_differing_pixels "$1" "$1.next") == 0 ]] && return
  mv "$1.next" "$1"
  return 1
}
settled_page_shot() {
  page_shot "$1"
  e2e_wait_until page_shot_again_same "$1" || e2e_fail "the screen did not settle"
}

start_console() {
  e2e_start_program "$program"
  e2e_wait_window
  e2e_wait_covered "$E2E_WORK/screen.png"
}

start_minimal() {
  e2e_start_program "$tools/minimal_sdl_window" "$width" "$height" "$@"
  e2e_wait_window
  e2e_wait_covered "$E2E_WORK/screen.png"
}

# click_entry INDEX
click_entry() {
  local x y
  IFS=, read -r x y <<<"${ENTRIES[$1]}"
  e2e_click "$x" "$y"
}

# changed_box: the bounding box, WIDTHxHEIGHT+LEFT+TOP, of the pixels in which the two pages
# differ, from the console as it is started.
changed_box() {
  e2e_click $((width / 2)) $((height / 2))
  e2e_wait_pixel "$E2E_WORK/screen.png" 20 135 "$ORANGE_OVER_BLACK" >/dev/null
  click_entry 0
  e2e_wait_pixel "$E2E_WORK/screen.png" 20 135 "$MAUVE_OVER_BLACK" >/dev/null
  settled_page_shot "$E2E_WORK/first.png"
  click_entry 1
  e2e_wait_pixel "$E2E_WORK/screen.png" 20 175 "$MAUVE_OVER_BLACK" >/dev/null
  settled_page_shot "$E2E_WORK/second.png"
  compare "$E2E_WORK/first.png" "$E2E_WORK/second.png" -compose src -highlight-color white \
    -lowlight-color black "$E2E_WORK/changed.png" || true
  [[ $(e2e_differing_pixels "$E2E_WORK/first.png" "$E2E_WORK/second.png") != 0 ]] ||
    e2e_fail "the two pages look the same"
  convert "$E2E_WORK/changed.png" -format %@ info: |
    awk -F'[x+]' -v top="$TOP_BAR_HEIGHT" '{ printf "%dx%d+%d+%d\n", $1, $2, $3, $4 + top }'
}

# probe CLICKS FILE: clicks the entries in turn, the second one shown, and adds the times to FILE.
probe() {
  "$tools/click_probe" "$box" "$1" "$TIMEOUT_MS" "${ENTRIES[@]}" >>"$2" 2>"$E2E_WORK/probe.log" ||
    e2e_fail "$(<"$E2E_WORK/probe.log")"
}

# probe_after_idle FILE: clicks the entries in turn, the second one shown, each after a pause,
# and adds the times to FILE.
probe_after_idle() {
  local click
  for ((click = 1; click <= IDLE_CLICKS; click++)); do
    sleep "$IDLE_SECONDS"
    "$tools/click_probe" "$box" 1 "$TIMEOUT_MS" "${ENTRIES[(click + 1) % 2]}" >>"$1" \
      2>"$E2E_WORK/probe.log" || e2e_fail "$(<"$E2E_WORK/probe.log")"
  done
}

# report WHAT CONSOLE_FILE ANCHOR_FILE [BUDGET]: the medians and their ratio; notes a ratio over
# the budget, where there is one.
report() {
  local console_ms anchor_ms ratio verdict=
  console_ms=$(median <"$2")
  anchor_ms=$(median <"$3")
  ratio=$(awk -v c="$console_ms" -v a="$anchor_ms" 'BEGIN { printf "%.2f\n", c / a }')
  if [[ -n ${4:-} ]]; then
    verdict="(budget $4) $(awk -v r="$ratio" -v b="$4" 'BEGIN { print (r <= b ? "ok" : "OVER") }')"
  fi
  printf '%s, box %s, %s: console %s ms (%s), minimal SDL2 program %s ms (%s), ratio %s %s\n' \
    "$size" "$box" "$1" "$console_ms" "$(sort -n "$2" | sed -n '1p;$p' | paste -sd-)" \
    "$anchor_ms" "$(sort -n "$3" | sed -n '1p;$p' | paste -sd-)" "$ratio" "$verdict"
  [[ $verdict != *OVER ]] || over=1
}

for size in "${SIZES[@]}"; do
  width=${size%x*} height=${size#*x}
  rm -f "$E2E_WORK/display"  # the last server's
  e2e_start_xvfb "$size"
  start_console
  box=$(changed_box)
  stop_program "the console"

  # The probe's own check: a program that answers no click must fail it.
  start_minimal
  if "$tools/click_probe" "$box" 1 "$TIMEOUT_MS" "${ENTRIES[0]}" >/dev/null \
    2>"$E2E_WORK/probe.log"; then
    e2e_fail "the probe timed a click that changed nothing"
  fi
  grep -q "changed no pixel" "$E2E_WORK/probe.log" || e2e_fail "$(<"$E2E_WORK/probe.log")"
  stop_program "the minimal SDL2 program"

  : >"$E2E_WORK/console.ms"
  : >"$E2E_WORK/anchor.ms"
  for ((round = 1; round <= ROUNDS; round++)); do
    start_console
    changed_box >/dev/null
    probe "$CLICKS_PER_ROUND" "$E2E_WORK/console.ms"
    stop_program "the console"
    start_minimal "$box"
    probe "$CLICKS_PER_ROUND" "$E2E_WORK/anchor.ms"
    stop_program "the minimal SDL2 program"
  done
  : >"$E2E_WORK/console-idle.ms"
  : >"$E2E_WORK/anchor-idle.ms"
  start_console
  changed_box >/dev/null
  probe_after_idle "$E2E_WORK/console-idle.ms"
  stop_program "the console"
  start_minimal "$box"
  probe_after_idle "$E2E_WORK/anchor-idle.ms"
  stop_program "the minimal SDL2 program"
  kill -TERM "$XVFB_PID"
  wait "$XVFB_PID" || true
  XVFB_PID=""

  report "median of $((ROUNDS * CLICKS_PER_ROUND)) clicks" "$E2E_WORK/console.ms" \
    "$E2E_WORK/anchor.ms" "$BUDGET_RATIO"
  report "median of $IDLE_CLICKS clicks, each after $IDLE_SECONDS s without one" \
    "$E2E_WORK/console-idle.ms" "$E2E_WORK/anchor-idle.ms"
done
# How busy the machine was, for reading the spread of the figures.
echo "load average (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg)"
[[ -z ${over:-} ]]
