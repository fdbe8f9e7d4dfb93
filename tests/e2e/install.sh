#!/usr/bin/env bash
# cmake --install puts the console, its tools and the sample configuration into a folder of their
# own under a temporary prefix, with links in bin/ and a manual page for each; the installed
# console, started through a link to that link in yet another folder, finds the ini folder
# beside its real executable, and the installed opconsole-ctl finds that console.
# Usage: install.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly ORANGE_OVER_BLACK=C87A00
readonly MAUVE_OVER_BLACK=A078A0

prefix="$E2E_WORK/prefix"
cmake --install "$1" --prefix "$prefix" >"$E2E_WORK/install.log" ||
  e2e_fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"

for file in lib/opconsole/ini/default.ini lib/systemd/user/opconsole.service \
  share/opconsole/autostart/opconsole.desktop share/applications/opconsole.desktop \
  share/doc/opconsole/copyright share/doc/opconsole/changelog.gz \
  share/doc/opconsole/examples/default.ini; do
  [[ -f $prefix/$file ]] || e2e_fail "$file was not installed"
done
for program in opconsole opconsole-ini opconsole-check opconsole-preview opconsole-ctl; do
  [[ -x $prefix/lib/opconsole/$program ]] || e2e_fail "$program was not installed"
  e2e_expect "bin/$program" "../lib/opconsole/$program" "$(readlink "$prefix/bin/$program")"
  e2e_expect "the manual page of $program" "$program" \
    "$(gunzip -c "$prefix/share/man/man1/$program.1.gz" | sed -n 's/^\.TH \([^ ]*\) .*/\L\1/p')"
done
e2e_expect "the unit's command" \
  "ExecStart=opconsole --keep-awake --hide-cursor 5 --show-frame --no-dialogs" \
  "$(grep '^ExecStart=' "$prefix/lib/systemd/user/opconsole.service")"
e2e_expect "the installed tool reads the installed sample" "Navigation" \
  "$("$prefix/bin/opconsole-ini" "$prefix/lib/opconsole/ini/default.ini" FormLeft Panel1 none)"
e2e_expect "the installed console's version" "opconsole" \
  "$("$prefix/bin/opconsole" --version | cut -d' ' -f1)"

# The sample's first entry is "Navigation"; nothing beside the links holds an ini folder.
mkdir "$E2E_WORK/kiosk"
ln -s "$prefix/bin/opconsole" "$E2E_WORK/kiosk/wall"
cd "$E2E_WORK"

e2e_start_xvfb 1920x1080
e2e_start_program "$E2E_WORK/kiosk/wall" --page Navigation
e2e_wait_window
e2e_wait_pixel "$E2E_WORK/screen.png" 20 90 "$MAUVE_OVER_BLACK"
e2e_expect "the second entry" "$ORANGE_OVER_BLACK" "$(e2e_pixel "$E2E_WORK/screen.png" 20 130)"
# The installed opconsole-ctl finds that console by the same folder beside its own executable.
e2e_expect "what the installed opconsole-ctl is told" '"shown":"page","entry":"Navigation"' \
  "$("$prefix/bin/opconsole-ctl" status | grep -oF '"shown":"page","entry":"Navigation"')"
e2e_stop_program TERM
e2e_expect "exit code" 0 "$PROGRAM_STATUS"
