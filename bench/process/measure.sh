#!/usr/bin/env bash
# Whole-process figures of the built console on a 1920 x 1080 virtual screen, each beside an
# anchor measured in the same run, since the machine may be shared and busy:
# - the first frame: from starting the program to the moment its pixels are on the screen
#   (first_frame_probe), the processor time the program had taken when they were seen, and the
#   processor time it took until its frame had settled,
#   beside a minimal SDL2 program that presents one frame in a window of the same size; the
#   median of several starts of each, taken in turn;
# - resident memory after the first frame, and with the bars and a page shown, beside the
#   minimal SDL2 program's;
# - processor time over a minute with the bars and a page shown, the clock redrawn every second,
#   from the kernel's nanosecond counters, the console's and the X server's, beside a memcpy of
#   one frame, and per 30 s beside the minimal SDL2 program redrawing a clock-sized box on a 1 s
#   timer over the same minute (its window beneath the console's).
# Prints a table and exits non-zero when a figure is over its budget.
# On a screen of any size: the clicks go to the middle of the screen and to the first menu entry,
# and the page's first field is looked for as far from the bottom as at 1920 x 1080, as the page
# lies on the bottom bar.
# Usage: bench/process/measure.sh [BUILD_DIR [WIDTHxHEIGHT]]   (default: build 1920x1080)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=bench/process/lib.sh
source "$root/bench/process/lib.sh"

build=$(cd "${1:-$root/build}" && pwd)
program="$build/opconsole"
tools="$build/bench/process"
for executable in "$program" "$tools/first_frame_probe" "$tools/minimal_sdl_window" \
  "$tools/frame_copy"; do
  [[ -x $executable ]] || e2e_fail "$executable is not built"
done

screen=${2:-1920x1080}
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || e2e_fail "not a screen size: $screen"
readonly WIDTH=${screen%x*} HEIGHT=${screen#*x}
readonly STARTS=9
readonly IDLE_SECONDS=60
readonly BUDGET_FIRST_FRAME_MS=300
readonly BUDGET_RESIDENT_MB=40
readonly BUDGET_IDLE_CPU_PERCENT=0.5
readonly BUDGET_IDLE_RATIO=1.5
# Nanoseconds that all threads of a process have run so far.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

resident_mb() {
  awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# first_frame COMMAND...: starts the program and prints the milliseconds to its first frame and
# the milliseconds of processor time it had taken when the frame was seen; the program stays
# running.
first_frame() {
  local shown processor_ns started
  coproc PROBE { "$tools/first_frame_probe" "$E2E_ROOT_COLOUR" 20000 cpu 2>"$E2E_WORK/probe.log"; }
  read -r _ <&"${PROBE[0]}" || e2e_fail "the probe did not start: $(<"$E2E_WORK/probe.log")"
  started=${EPOCHREALTIME/./}
  e2e_start_program "$@"
  echo "$PROGRAM_PID" >&"${PROBE[1]}"
  read -r shown processor_ns <&"${PROBE[0]}" ||
    e2e_fail "$1 showed no frame: $(<"$E2E_WORK/probe.log"); stderr: $(e2e_stderr)"
  wait "$PROBE_PID" || true
  awk -v us=$((shown - started)) -v ns="$processor_ns" \
    'BEGIN { printf "%.0f %.1f\n", us / 1000, ns / 1e6 }'
}

# percent_of_core NANOSECONDS
percent_of_core() {
  awk -v ns="$1" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.3f\n", 100 * ns / (s * 1e9) }'
}

# per_30s_ms NANOSECONDS: milliseconds of processor time per 30 s of the idle time.
per_30s_ms() {
  awk -v ns="$1" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.1f\n", ns / 1e6 * 30 / s }'
}

# as_frame_copies NANOSECONDS: how many memcpys of a frame take as long.
as_frame_copies() {
  awk -v ns="$1" -v us="$copy_us" 'BEGIN { printf "%.0f\n", ns / 1000 / us }'
}

# verdict VALUE BUDGET: "ok" or "OVER".
verdict() {
  awk -v value="$1" -v budget="$2" 'BEGIN { print (value <= budget ? "ok" : "OVER") }'
}

copy_us=$("$tools/frame_copy" "$WIDTH" "$HEIGHT")
e2e_start_xvfb "${WIDTH}x$HEIGHT"

# The first frame, the console's and the anchor's in turn.
: >"$E2E_WORK/console.first"
: >"$E2E_WORK/anchor.first"
for ((start = 1; start <= STARTS; start++)); do
  first_frame "$tools/minimal_sdl_window" "$WIDTH" "$HEIGHT" >>"$E2E_WORK/anchor.first"
  anchor_mb=$(resident_mb "$PROGRAM_PID")
  cpu_ns "$PROGRAM_PID" >>"$E2E_WORK/anchor.ns"
  stop_program "the minimal SDL2 program"
  first_frame "$program" >>"$E2E_WORK/console.first"
  start_mb=$(resident_mb "$PROGRAM_PID")
  cpu_ns "$PROGRAM_PID" >>"$E2E_WORK/console.ns"
  stop_program "the console"
done
cut -d' ' -f1 "$E2E_WORK/console.first" >"$E2E_WORK/console.ms"
cut -d' ' -f1 "$E2E_WORK/anchor.first" >"$E2E_WORK/anchor.ms"
console_ms=$(median <"$E2E_WORK/console.ms")
anchor_ms=$(median <"$E2E_WORK/anchor.ms")
console_first_cpu_ms=$(cut -d' ' -f2 "$E2E_WORK/console.first" | median)
anchor_first_cpu_ms=$(cut -d' ' -f2 "$E2E_WORK/anchor.first" | median)
first_cpu_ratio=$(awk -v a="$console_first_cpu_ms" -v b="$anchor_first_cpu_ms" 'BEGIN { printf "%.2f\n", a / b }')
# Processor time is what a busy machine stretches the least.
console_start_ms=$(median <"$E2E_WORK/console.ns" | awk '{ printf "%.0f\n", $1 / 1e6 }')
anchor_start_ms=$(median <"$E2E_WORK/anchor.ns" | awk '{ printf "%.0f\n", $1 / 1e6 }')
console_range="$(sort -n "$E2E_WORK/console.ms" | sed -n '1p;$p' | paste -sd-)"
anchor_range="$(sort -n "$E2E_WORK/anchor.ms" | sed -n '1p;$p' | paste -sd-)"

start_rows=(
  "first frame after the start, median of $STARTS|$console_ms ms ($console_range)|$anchor_ms ms ($anchor_range), minimal SDL2 window|$BUDGET_FIRST_FRAME_MS ms|$(verdict "$console_ms" "$BUDGET_FIRST_FRAME_MS")"
  "processor time when the first frame shows|$console_first_cpu_ms ms|$anchor_first_cpu_ms ms, minimal SDL2 window ($first_cpu_ratio x)|-|"
  "processor time to the settled first frame|$console_start_ms ms|$anchor_start_ms ms, minimal SDL2 window|-|"
  "resident memory after the first frame|$start_mb MB|$anchor_mb MB, minimal SDL2 window|$BUDGET_RESIDENT_MB MB|$(verdict "$start_mb" "$BUDGET_RESIDENT_MB")"
)

# print_table ROW...: the figures, then how busy the machine was, for reading their spread; fails
# when a figure is over its budget.
print_table() {
  local format='%-42s %-24s %-44s %-8s %s\n' row figure measured anchor budget result
  # shellcheck disable=SC2059
  printf "$format" figure console anchor budget verdict
  for row in "$@"; do
    IFS='|' read -r figure measured anchor budget result <<<"$row"
    # shellcheck disable=SC2059
    printf "$format" "$figure" "$measured" "$anchor" "$budget" "$result"
  done
  echo "load average (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg)"
  [[ $* != *OVER* ]]
}

# Idle with the bars and the Power Grid page shown, the ticking anchor beneath.
e2e_start_program "$tools/minimal_sdl_window" "$WIDTH" "$HEIGHT" tick
ticking_pid=$PROGRAM_PID
e2e_wait_window
e2e_start_program "$program"
e2e_wait_window
e2e_wait_covered "$E2E_WORK/screen.png"
e2e_click $((WIDTH / 2)) $((HEIGHT / 2))
e2e_wait_pixel "$E2E_WORK/screen.png" 20 135 "$ORANGE_OVER_BLACK" >/dev/null
e2e_click 40 135
e2e_wait_pixel "$E2E_WORK/screen.png" 20 135 "$MAUVE_OVER_BLACK" >/dev/null
e2e_wait_pixel "$E2E_WORK/screen.png" 220 $((HEIGHT - 270)) "$SKY_BLUE_OVER_BLACK" >/dev/null
# What the clicks set off (page reading, the window system's replies) is over within a second.
sleep 1
e2e_screenshot "$E2E_WORK/before.png"
console_before=$(cpu_ns "$PROGRAM_PID")
ticking_before=$(cpu_ns "$ticking_pid")
xvfb_before=$(cpu_ns "$XVFB_PID")
sleep "$IDLE_SECONDS"
console_ns=$(($(cpu_ns "$PROGRAM_PID") - console_before))
ticking_ns=$(($(cpu_ns "$ticking_pid") - ticking_before))
xvfb_ns=$(($(cpu_ns "$XVFB_PID") - xvfb_before))
page_mb=$(resident_mb "$PROGRAM_PID")
e2e_screenshot "$E2E_WORK/after.png"
# The clock must have been redrawn while the processor time was counted.
clock_changes=$(compare -metric AE -extract "${WIDTH}x75+0+0" "$E2E_WORK/before.png" \
  "$E2E_WORK/after.png" null: 2>&1 || true)
((clock_changes > 0)) || e2e_fail "the top bar did not change in $IDLE_SECONDS s: no clock ticked"
stop_program "the console"
kill -TERM "$ticking_pid"
wait "$ticking_pid" || e2e_fail "the ticking minimal SDL2 program ended with exit code $?"

console_percent=$(percent_of_core "$console_ns")
xvfb_percent=$(percent_of_core "$xvfb_ns")
console_30s_ms=$(per_30s_ms "$console_ns")
ticking_30s_ms=$(per_30s_ms "$ticking_ns")
idle_ratio=$(awk -v a="$console_ns" -v b="$ticking_ns" 'BEGIN { printf "%.2f\n", a / b }')
rows=(
  "${start_rows[@]}"
  "resident memory, bars and a page shown|$page_mb MB|$anchor_mb MB, minimal SDL2 window|$BUDGET_RESIDENT_MB MB|$(verdict "$page_mb" "$BUDGET_RESIDENT_MB")"
  "processor, idle $IDLE_SECONDS s, the console|$console_percent % of a core|$(as_frame_copies "$console_ns") frame copies ($copy_us µs each)|$BUDGET_IDLE_CPU_PERCENT %|$(verdict "$console_percent" "$BUDGET_IDLE_CPU_PERCENT")"
  "processor per 30 s idle, clock ticking|$console_30s_ms ms|$ticking_30s_ms ms, minimal SDL2, 1 s timer ($idle_ratio x)|$BUDGET_IDLE_RATIO x|$(verdict "$idle_ratio" "$BUDGET_IDLE_RATIO")"
  "processor, idle $IDLE_SECONDS s, Xvfb|$xvfb_percent % of a core|$(as_frame_copies "$xvfb_ns") frame copies|-|"
)
print_table "${rows[@]}"
