#!/usr/bin/env bash
# Runs a Windows program under Wine's 64-bit loader in opconsole's own Wine prefix, made on first
# use: wine.sh PROGRAM.exe [ARGUMENTS...]; wine.sh --init only makes the prefix. The cross build
# names this script as its emulator, so build-time generators and the tests run through it.
#
# wine.sh --hold starts the prefix's Wine server for good, in place of any server running there;
# wine.sh --release ends it with every program still running in the prefix. A run of many programs
# holds the server: on its own, it ends as soon as its last program has (Debian starts it with
# -p0), and a program that connects at the moment it ends dies at once ("wine client error:0:
# recvmsg: Connection reset by peer"), before its first line runs.
#
# The prefix lives outside the checkout (it takes about 700 MB) and is shared by every build of
# this user unless WINEPREFIX names another. It is made once, under a lock, since ctest starts
# many tests at once:
# - without Mono and Gecko (WINEDLLOVERRIDES=mscoree,mshtml=): nothing here needs .NET or HTML,
#   and Wine would otherwise ask to download them;
# - with Managed=N for the X11 driver: with no window manager (Xvfb), Wine otherwise waits up to
#   2 s at every window close for one to withdraw the window.
# - with Tahoma in the fonts folder, where Windows keeps it: Debian's Wine draws "Tahoma" in
#   another face without it, and the console's screens would differ from Linux's, which uses the
#   same file (package fonts-wine).
# Wine's own messages are silenced (WINEDEBUG=-all): they would mix with the program's output.
#
# Wine runs with the address space's layout fixed (setarch --addr-no-randomize). Debian's wine64
# has no preloader, so its loader is a plain program at 0x7d000000, and the kernel puts its heap
# anywhere in the gigabyte above it. About one start in a thousand the heap lands where Windows
# keeps the shared user data (0x7ffe0000), and the program dies before it runs: "failed to map
# the shared user data: c0000018". The fixed layout puts the heap right after the loader, far
# below. The processes a program starts inherit the layout.
set -euo pipefail

export WINEPREFIX="${WINEPREFIX:-${HOME}/.cache/opconsole-windows/wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wine_loader=/usr/lib/wine/wine64

if [[ ! -x "$wine_loader" ]]; then
  echo "wine.sh: $wine_loader is missing (Debian package wine64)" >&2
  exit 127
fi

wine=(setarch "$(uname -m)" --addr-no-randomize "$wine_loader")

make_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [[ ! -f "$WINEPREFIX/.opconsole-ready-2" ]]; then
      rm -rf "$WINEPREFIX"
      "${wine[@]}" wineboot --init >/dev/null 2>&1
      "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
      cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
      # The registry reaches the disk only when the server has written it out.
      /usr/lib/wine/wineserver -w
      touch "$WINEPREFIX/.opconsole-ready-2"
    fi
  ) 9>"$WINEPREFIX.lock"
}

if [[ "${1:-}" == --release ]]; then
  /usr/lib/wine/wineserver --kill 2>/dev/null || true
  exit 0
fi
[[ -f "$WINEPREFIX/.opconsole-ready-2" ]] || make_prefix
case "${1:-}" in
  --init) ;;
  --hold)
    /usr/lib/wine/wineserver --kill 2>/dev/null || true
    /usr/lib/wine/wineserver --persistent </dev/null >/dev/null 2>&1
    # Wine's own services start with the first program and keep its error output open while they
    # run: a caller that waits for that output to close (ctest, for each test's) would wait for
    # them. So they start here, with no output.
    "${wine[@]}" wineboot </dev/null >/dev/null 2>&1
    ;;
  *) exec "${wine[@]}" "$@" ;;
esac
