#!/usr/bin/env bash
# A test that fails, or is killed at its time limit, leaves nothing running. Run under the
# reaper, as ctest runs every end-to-end test, a test's X server, its console and an X server
# whose starter has ended are all gone once the test has failed, once the reaper has had SIGTERM
# and once it has been killed outright, as ctest kills a test that passes its time limit. Without
# the reaper a killed test leaves them running, which shows that the check can fail.
# Usage: leaves_nothing_running.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

build=$1
reaper="$build/tests/e2e/reaper"
fixture="$(dirname "${BASH_SOURCE[0]}")/fixtures/left_running.sh"
[[ -x $reaper && -x $build/opconsole ]] || e2e_fail "$reaper or $build/opconsole is not built"

run=0
# start_test fail|hang COMMAND...: the fixture run by COMMAND in the background as TEST_PID;
# waits until its processes run and keeps their ids in LEFT.
start_test() {
  local mode=$1 ids="$E2E_WORK/ids.$((++run))"
  shift
  "$@" bash "$fixture" "$build" "$ids" "$mode" >"$E2E_WORK/test.log" 2>&1 &
  TEST_PID=$!
  e2e_wait_until test -s "$ids" ||
    e2e_fail "the test did not start its processes: $(<"$E2E_WORK/test.log")"
  read -ra LEFT <"$ids"
}

all_ended() {
  local pid
  for pid in "${LEFT[@]}"; do ! e2e_running "$pid" || return 1; done
}

all_running() {
  local pid
  for pid in "${LEFT[@]}"; do e2e_running "$pid" || return 1; done
}

still_running() {
  local ids
  ids=$(IFS=, && echo "${LEFT[*]}")
  ps -o pid=,args= -p "$ids" || true
}

# expect_all_ended HOW: the X servers and the console end.
expect_all_ended() {
  e2e_wait_until all_ended || e2e_fail "$1: still running: $(still_running)"
  echo "ok: $1: the X servers and the console have ended"
}

# wait_test: waits for TEST_PID to end and keeps its exit code in TEST_STATUS.
wait_test() {
  TEST_STATUS=0
  wait "$TEST_PID" || TEST_STATUS=$?
}

start_test hang "$reaper"
kill -KILL "$TEST_PID"
wait_test
e2e_expect "the exit code of a killed test" 137 "$TEST_STATUS"
expect_all_ended "killed"

start_test hang "$reaper"
kill -TERM "$TEST_PID"
wait_test
e2e_expect "the exit code of a terminated test" 143 "$TEST_STATUS"
expect_all_ended "terminated"

# The reaper ends only after what the test left: nothing is left to wait for.
start_test fail "$reaper"
wait_test
e2e_expect "the exit code of a failed test" 1 "$TEST_STATUS"
all_ended || e2e_fail "failed: still running after the reaper ended: $(still_running)"
echo "ok: failed: the X servers and the console had ended with the reaper"

start_test hang env
kill -KILL "$TEST_PID"
wait_test
all_running || e2e_fail "without the reaper, the killed test's processes ended all the same"
echo "ok: without the reaper, a killed test leaves its processes running"
kill -TERM "${LEFT[@]}"
expect_all_ended "ended by hand"
