#!/bin/bash
# Cross-builds the Windows build (scripts/windows/build.sh) and runs every logic test program under
# Wine; with the Linux build folder as argument also scripts/windows/smoke.sh. When the cached
# wxWidgets build for MSW exists (scripts/windows/build.sh --wx made it once), Ordvane.exe and
# Aktualo.exe are built too and the smoke test starts them, every folder's window tests run under
# Wine (tests/fenster/wine-fenstertest.sh), and every window of the catalogue is read through MSAA and checked for text that fits (tests/a11y/Katalog.cmake); otherwise it says so
# and skips that part. wxWidgets is not built here: its first build takes longer than the whole test run may.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${OV_WIN_BUILD_DIR:-build-windows}
cache=${OV_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ordvane-windows}
for werkzeug in x86_64-w64-mingw32-g++-posix wine; do
  command -v $werkzeug >/dev/null || { echo "Windows tests skipped: $werkzeug is not installed (scripts/install-deps.sh --windows)"; exit 0; }
done
# Wine draws its windows on an X server: one Xvfb of our own for the whole run.
xvfb_pid=
aufraeumen() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap aufraeumen EXIT
if command -v Xvfb >/dev/null; then
  anzeige=$(mktemp)
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$anzeige" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
  [ -s "$anzeige" ] && export DISPLAY=":$(cat "$anzeige")"
  rm -f "$anzeige"
fi
# A Wine prefix of this build folder's own, made once; no Mono or Gecko installers are offered. Runs
# of other build folders on the same machine have their own Wine (its server, its single-instance
# programs, its settings) and never meet this one.
mkdir -p "$build"
export WINEPREFIX=${OV_WINEPREFIX:-$(cd "$build" && pwd)/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No debugger is started for a program that crashes: Wine's would hold it until the test's time-out,
# the crash reported as a hang a quarter of an hour later. Without it the program ends at once and
# its test fails with the fault Wine printed.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
# Wine's programs start without address-space randomization. Debian's Wine loads its starter at a
# fixed address below 2 GiB, and the kernel puts the starter's heap anywhere in the gigabyte above it;
# about one start in two thousand the heap covers the page every Windows program needs at 0x7ffe0000,
# and that program ends during its start: a test program that never runs, or CreateProcess failing
# with ERROR_INTERNAL_ERROR in a test that starts one.
ohne_zufall=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  ohne_zufall=(setarch "$(uname -m)" -R)
else
  echo "setarch cannot switch address-space randomization off: now and then a Wine program may fail to start."
fi
mkdir -p "$cache"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Setting up the Wine prefix $WINEPREFIX"
  "${ohne_zufall[@]}" wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi

# The programs and their smoke test: only with the cached wxWidgets build for MSW.
mit_wx=
if bash scripts/windows/deps-wx.sh --pruefen >/dev/null 2>&1; then
  mit_wx=--wx
else
  echo "wxWidgets for MSW is not in the cache: Ordvane.exe and Aktualo.exe are not built and their smoke test"
  echo "does not run (scripts/windows/build.sh --wx builds it once)."
fi
beginn=$SECONDS
bash scripts/windows/build.sh $mit_wx
echo "Windows build: $((SECONDS - beginn)) s"
beginn=$SECONDS
status=0
# The screen-reader walk of the catalogue windows (tests/a11y/msaa.py) compares what it reads with
# the GTK walk of the same windows in the Linux build, when one is given.
if [ -n "${1:-}" ] && [ -x "$1/bin/ov_fensterkatalog" ]; then
  OV_LINUX_BUILD=$(cd "$1" && pwd)
  export OV_LINUX_BUILD
fi
# One Wine server with its helper programs (services, desktop) for the whole run, started here with
# their output going nowhere. Otherwise the first test program of a moment with no Wine program left
# starts them, they inherit that test's output, and CTest waits for that output to end: the test
# lasts until the last Wine program of the run has ended, now and then past its time limit. A server
# still left of this prefix (an earlier run that was killed) is ended first: a second one cannot start.
wineserver -k 2>/dev/null || true
wineserver -p
"${ohne_zufall[@]}" wine wineboot </dev/null >/dev/null 2>&1 || true
(cd "$build" && "${ohne_zufall[@]}" ctest --output-on-failure -j "${OV_JOBS:-$(nproc)}") || status=1
# The cases that skipped themselves here, each with the reason it gave.
protokoll="$build/Testing/Temporary/LastTest.log"
if [ -f "$protokoll" ] && grep -q ": Skipped$" "$protokoll"; then
  echo "Skipped under Wine:"
  grep -A1 ": Skipped$" "$protokoll" | grep -v -e ": Skipped$" -e "^--$" | sort | uniq -c | sed 's/^/  /'
  grep -E "^\[  SKIPPED \] [^ ]+ \(" "$protokoll" | sed 's/^/  /'
fi
# The two builds against each other: tournament files, and the programs when they were built.
linux_build=${1:-}
if [ -n "$linux_build" ] && [ -x "$linux_build/bin/ov_turnier_rundreise" ]; then
  "${ohne_zufall[@]}" bash scripts/windows/smoke.sh "$linux_build" "$build" || status=1
else
  echo "No Linux build given: the comparison of tournament files between the builds does not run."
fi
echo "Windows tests under Wine: $((SECONDS - beginn)) s"
exit $status
