# Shared steps of the whole-process measurements, to be sourced: the end-to-end tests' steps
# (a virtual X server, the program in the background, screenshots) and what both measurements add.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"

# The sample configuration's colours left of the picture, where the bars are drawn over black:
# a menu entry, the chosen entry, the first page field.
readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0
readonly SKY_BLUE_OVER_BLACK=78A0C8

# The median of the numbers on stdin, one a line.
median() {
  sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'
}

# stop_program NAME: ends the program started last, which must end with exit code 0.
stop_program() {
  e2e_stop_program TERM
  [[ $PROGRAM_STATUS == 0 ]] || e2e_fail "$1 ended with exit code $PROGRAM_STATUS"
}
