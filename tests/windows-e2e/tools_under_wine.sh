#!/usr/bin/env bash
# The Windows tools under Wine agree with the Linux tools on the same folders:
# - opconsole-check.exe finds nothing to say of the sample configuration, as opconsole-check
#   does (a test of the file names: one cut only at "/" took default.ini for a page file);
# - opconsole-preview.exe draws the page of this test's folder (Windows-1252, CR LF) as the Linux
#   opconsole-preview draws it, outside the clock, whose format follows each system's settings.
# Usage: tools_under_wine.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/lib.sh"
source "$here/screens.bash"

readonly windows_build=$1 linux_build=$2
readonly wine="$here/../../scripts/lib/wine.sh"
export LC_ALL=C.UTF-8
export WINEPREFIX="${OPCONSOLE_E2E_WINEPREFIX:-$HOME/.cache/opconsole-windows/wine-e2e}"

for tool in opconsole-check opconsole-preview; do
  [[ -f $windows_build/$tool.exe ]] || e2e_fail "$windows_build/$tool.exe is not built"
  [[ -x $linux_build/$tool ]] || e2e_fail "$linux_build/$tool is not built"
done

windows_cleanup() {
  local status=$?
  "$wine" --release
  set +e
  (exit "$status")
  e2e_cleanup
}
trap windows_cleanup EXIT

# The tools as a user unpacks them, with the folders beside them; Wine runs them in this folder.
cd "$E2E_WORK"
cp "$windows_build"/opconsole-check.exe "$windows_build"/opconsole-preview.exe "$windows_build"/*.dll .
cp -r "$here/../../ini" sample
cp -r "$here/fixtures/ini" pumps
"$wine" --hold

status=0
"$wine" opconsole-check.exe --config-dir sample >check.out 2>&1 || status=$?
e2e_expect "opconsole-check.exe's exit code on the sample" 0 "$status"
e2e_expect "what opconsole-check.exe says of the sample" "" "$(cat check.out)"

preview=(--config-dir pumps --size 1920x1080 --page Pumps --time "2025-03-07 09:05:03")
"$linux_build/opconsole-preview" "${preview[@]}" -o linux.png || e2e_fail "opconsole-preview failed"
"$wine" opconsole-preview.exe "${preview[@]}" -o windows.png || e2e_fail "opconsole-preview.exe failed"
e2e_expect "pixels of the two previews that differ outside the clock" 0 \
  "$(outside_clock_differing windows.png linux.png)"
