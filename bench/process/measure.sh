#!/usr/bin/env bash
# Whole-process figures of the built executable on a 1920x1080 virtual screen: the time from
# starting it to its first full-screen frame, its resident memory, and the processor time it takes
# while it sits idle (its clock still ticking). Prints a table and exits non-zero when a figure is
# over its budget.
# Usage: bench/process/measure.sh [BUILD_DIR]   (default: build)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tests/e2e/lib.sh"

build=$(cd "${1:-$root/build}" && pwd)
program="$build/opconsole"
probe="$build/bench/process/first_frame_probe"
[[ -x $program ]] || e2e_fail "$program is not built"
[[ -x $probe ]] || e2e_fail "$probe is not built"

readonly BUDGET_FIRST_FRAME_MS=300
readonly BUDGET_RESIDENT_MB=40
readonly BUDGET_IDLE_CPU_PERCENT=0.5
readonly IDLE_SECONDS=10

# Processor time of a process so far, in clock ticks (user plus system).
cpu_ticks() {
  local stat fields
  stat=$(<"/proc/$1/stat")
  read -ra fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
}

resident_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

# verdict VALUE BUDGET: "ok" or "OVER".
verdict() {
  awk -v value="$1" -v budget="$2" 'BEGIN { print (value <= budget ? "ok" : "OVER") }'
}

e2e_start_xvfb 1920x1080

started=${EPOCHREALTIME/./}
e2e_start_program "$program"
shown=$("$probe" "$E2E_ROOT_COLOUR" 10000) ||
  e2e_fail "no full-screen frame within 10 s; stderr: $(e2e_stderr)"
first_frame_ms=$(((shown - started) / 1000))

# The work that follows the first frame (the window system's greetings) is not idling yet.
sleep 1
ticks_before=$(cpu_ticks "$PROGRAM_PID")
sleep "$IDLE_SECONDS"
ticks_after=$(cpu_ticks "$PROGRAM_PID")
resident_mb=$(awk -v kb="$(resident_kb "$PROGRAM_PID")" 'BEGIN { printf "%.1f", kb / 1024 }')
idle_cpu_percent=$(awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
  -v seconds="$IDLE_SECONDS" 'BEGIN { printf "%.2f", 100 * ticks / hz / seconds }')

e2e_stop_program TERM
[[ $PROGRAM_STATUS == 0 ]] || e2e_fail "the program ended with exit code $PROGRAM_STATUS"

rows=(
  "first full-screen frame|$first_frame_ms ms|$BUDGET_FIRST_FRAME_MS ms|$(verdict "$first_frame_ms" "$BUDGET_FIRST_FRAME_MS")"
  "resident memory|$resident_mb MB|$BUDGET_RESIDENT_MB MB|$(verdict "$resident_mb" "$BUDGET_RESIDENT_MB")"
  "processor while idle ($IDLE_SECONDS s)|$idle_cpu_percent % of a core|$BUDGET_IDLE_CPU_PERCENT %|$(verdict "$idle_cpu_percent" "$BUDGET_IDLE_CPU_PERCENT")"
)
printf '%-28s %-18s %-10s %s\n' figure measured budget verdict
for row in "${rows[@]}"; do
  IFS='|' read -r figure measured budget result <<<"$row"
  printf '%-28s %-18s %-10s %s\n' "$figure" "$measured" "$budget" "$result"
done

[[ ${rows[*]} != *OVER* ]]
