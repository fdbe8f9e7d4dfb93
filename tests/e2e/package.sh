#!/usr/bin/env bash
# cpack -G DEB makes a package for /usr whose dependencies are read from the binaries; what it
# holds runs from wherever it is unpacked.
# Usage: package.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

(cd "$E2E_WORK" && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$E2E_WORK/out") \
  >"$E2E_WORK/cpack.log" 2>&1 || e2e_fail "cpack failed: $(cat "$E2E_WORK/cpack.log")"
package=$(ls "$E2E_WORK"/out/opconsole_*.deb)

depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2-2.0-0 libfreetype6 libfontconfig1 libfribidi0 libjpeg62-turbo libstdc++6; do
  [[ $depends == *"$library "* || $depends == *"$library," ]] ||
    e2e_fail "the package does not depend on $library: $depends"
done
echo "ok: Depends: $depends"
[[ $depends == *"fonts-wine | fonts-dejavu-core"* ]] || e2e_fail "no font in Depends: $depends"

dpkg-deb -x "$package" "$E2E_WORK/root"
e2e_expect "the link in /usr/bin" "../lib/opconsole/opconsole" \
  "$(readlink "$E2E_WORK/root/usr/bin/opconsole")"
[[ -f $E2E_WORK/root/usr/lib/systemd/user/opconsole.service ]] || e2e_fail "no user unit"
e2e_expect "the packaged console" "Usage: opconsole [OPTION]..." \
  "$("$E2E_WORK/root/usr/bin/opconsole" --help | head -n 1)"
e2e_expect "the packaged tool" "Navigation" \
  "$("$E2E_WORK/root/usr/bin/opconsole-ini" "$E2E_WORK/root/usr/lib/opconsole/ini/default.ini" \
    FormLeft Panel1 none)"
