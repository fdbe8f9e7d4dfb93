#!/usr/bin/env bash
# The package as an integrator makes it, from a copy of the source tree and the README's recipe:
# scripts/run --version alone builds the console and its tools (no tests); the README's commands
# work in that tree; (cd build && cpack -G DEB) packs it; the package holds what the README says,
# lintian finds no error, no warning and no missing hardening in it, dpkg installs it into a
# temporary root and removes it again, and what it installed runs from there. The maintainer is
# the packager's to set. cmake --install works in the same tree.
# Usage: package.sh BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  e2e_skip "not a git checkout: which files make the source tree is unknown"

# The tree as a fresh clone would have it, with the changes not yet committed: what git tracks
# or would track, none of the build folders.
tree="$E2E_WORK/opconsole"
mkdir "$tree"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  tar -C "$source_dir" --null --ignore-failed-read -T - -cf - | tar -C "$tree" -xf -
cd "$tree"

# The build shares the machine with the other tests, whose waits it should not stretch: two jobs,
# at the lowest priority.
CMAKE_BUILD_PARALLEL_LEVEL=2 nice -n 19 scripts/run --version >"$E2E_WORK/run.log" 2>&1 ||
  e2e_fail "scripts/run --version failed: $(tail -n 30 "$E2E_WORK/run.log")"
e2e_expect "scripts/run --version" "$("$1/opconsole" --version)" "$(tail -n 1 "$E2E_WORK/run.log")"
e2e_expect "tests and benchmarks built by scripts/run" "" \
  "$(find build -type f -executable \( -name 'test_*' -o -name 'bench_*' \) -printf '%f ')"

# The README's commands after scripts/run.
e2e_expect "build/opconsole-ini" "Life Support" \
  "$(build/opconsole-ini build/ini/default.ini FormLeft Panel3 Panel3)"
e2e_expect "build/opconsole-check on the sample" "" "$(build/opconsole-check --config-dir ini)"
build/opconsole-preview --page "Power Grid" -o "$E2E_WORK/preview.png" ||
  e2e_fail "build/opconsole-preview failed"
e2e_expect "the preview's size" "1920x1080" "$(identify -format %wx%h "$E2E_WORK/preview.png")"

(cd build && cpack -G DEB) >"$E2E_WORK/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(cat "$E2E_WORK/cpack.log")"
package=$(ls "$tree"/build/opconsole_*.deb)
echo "ok: packed $(basename "$package")"

# What it holds. Each program has its link in /usr/bin and its manual page.
listing=$(dpkg -c "$package" | awk '{ print $6 $7 $8 }')
expected=(./usr/lib/opconsole/ini/default.ini ./usr/lib/opconsole/ini/PowerGrid.ini
  ./usr/share/doc/opconsole/copyright ./usr/share/doc/opconsole/changelog.gz
  ./usr/share/doc/opconsole/examples/default.ini ./usr/share/doc/opconsole/examples/PowerGrid.ini
  ./usr/lib/systemd/user/opconsole.service ./usr/share/applications/opconsole.desktop
  ./usr/share/opconsole/autostart/opconsole.desktop)
for program in opconsole opconsole-ini opconsole-check opconsole-preview opconsole-ctl; do
  expected+=("./usr/lib/opconsole/$program" "./usr/bin/$program->../lib/opconsole/$program"
    "./usr/share/man/man1/$program.1.gz")
done
for path in "${expected[@]}"; do
  grep -qxF -- "$path" <<<"$listing" || e2e_fail "the package lacks $path; it holds: $listing"
done
echo "ok: the package holds the ${#expected[@]} paths expected"

# One dependency a line, without its version.
depends=$(dpkg-deb -f "$package" Depends)
dependencies=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for dependency in libsdl2-2.0-0 libfreetype6 libfontconfig1 libfribidi0 libjpeg62-turbo \
  libpng16-16 libsystemd0 libstdc++6 libwayland-client0 libwayland-cursor0 procps \
  "fonts-wine | fonts-dejavu-core"; do
  grep -qxF "$dependency" <<<"$dependencies" ||
    e2e_fail "the package does not depend on $dependency: $depends"
done
echo "ok: Depends: $depends"

# The version of the changelog's newest entry is the package's.
dpkg-deb --fsys-tarfile "$package" | tar -xOf - ./usr/share/doc/opconsole/changelog.gz |
  gunzip >"$E2E_WORK/changelog"
e2e_expect "the changelog's version" "$(dpkg-deb -f "$package" Version)" \
  "$(dpkg-parsechangelog -l "$E2E_WORK/changelog" -S Version)"

# Errors and warnings fail the test; of the notes, those of missing hardening.
status=0
lintian --display-info --tag-display-limit 0 "$package" >"$E2E_WORK/lintian.log" 2>&1 || status=$?
cat "$E2E_WORK/lintian.log"
((status <= 1)) || e2e_fail "lintian could not check the package (exit code $status)"
if grep -E '^(E|W): |hardening' "$E2E_WORK/lintian.log"; then
  e2e_fail "lintian finds the lines above"
fi
echo "ok: lintian finds no error, no warning and no missing hardening"

# Installed by dpkg into a root of its own, run from there, and removed without a trace.
root="$E2E_WORK/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_in_root=(dpkg --root="$root" --force-not-root --force-depends --log=/dev/null)
"${dpkg_in_root[@]}" -i "$package" >"$E2E_WORK/dpkg.log" 2>&1 ||
  e2e_fail "dpkg -i failed: $(cat "$E2E_WORK/dpkg.log")"
e2e_expect "the installed console" "Usage: opconsole [OPTION]..." \
  "$("$root/usr/bin/opconsole" --help | head -n 1)"
e2e_expect "the installed opconsole-ini reads the installed sample" "Navigation" \
  "$("$root/usr/bin/opconsole-ini" "$root/usr/lib/opconsole/ini/default.ini" FormLeft Panel1 none)"
e2e_expect "the installed opconsole-check on the sample beside it" "" \
  "$("$root/usr/bin/opconsole-check")"
"$root/usr/bin/opconsole-preview" --show-frame --size 640x480 -o "$E2E_WORK/installed.png" ||
  e2e_fail "the installed opconsole-preview failed"
e2e_expect "the installed preview's size" "640x480" \
  "$(identify -format %wx%h "$E2E_WORK/installed.png")"
"${dpkg_in_root[@]}" --purge opconsole >>"$E2E_WORK/dpkg.log" 2>&1 ||
  e2e_fail "dpkg --purge failed: $(cat "$E2E_WORK/dpkg.log")"
e2e_expect "what the removal left beside dpkg's database" "" \
  "$(cd "$root" && find . -mindepth 1 -path ./var -prune -o -print)"

# The packager names the maintainer.
cmake -S . -B build -DOPCONSOLE_PACKAGE_MAINTAINER="Wall team <wall@example.org>" >/dev/null
(cd build && cpack -G DEB) >"$E2E_WORK/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(cat "$E2E_WORK/cpack.log")"
e2e_expect "the maintainer set by the packager" "Wall team <wall@example.org>" \
  "$(dpkg-deb -f "$package" Maintainer)"

# The README's other way, in the same tree.
cmake --install build --prefix "$E2E_WORK/opt" >"$E2E_WORK/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"
e2e_expect "the console installed by cmake" "$("$1/opconsole" --version)" \
  "$("$E2E_WORK/opt/bin/opconsole" --version)"
