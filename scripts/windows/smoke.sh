#!/bin/bash
# The Windows build against the Linux build, under Wine (run by scripts/windows/test.sh):
#  1. a tournament file made by either build is the same, byte for byte, and each build saves a file
#     of the other again without changing a byte;
#  2. with the programs built: Ordvane.exe starts with that file under Wine, shows its main window,
#     saves the file on Ctrl+S, closes on the close request of the single-instance channel (the
#     window message the updater sends), and the file it saved equals the Linux build's file.
# Usage: smoke.sh <Linux build folder> <Windows build folder>
set -euo pipefail
linux=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
tmp=$(mktemp -d)
ordvane_pid=
aufraeumen() {
  [ -z "$ordvane_pid" ] || kill "$ordvane_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
rl="$linux/bin/ov_turnier_rundreise"
rw="$win/bin/ov_turnier_rundreise.exe"
[ -x "$rl" ] && [ -f "$rw" ] || { echo "smoke: the round-trip programs are missing ($rl, $rw)"; exit 1; }
cd "$tmp"
gleich() { cmp -s "$1" "$2" || { echo "smoke: $1 and $2 differ"; cmp "$1" "$2" || true; exit 1; }; }

"$rl" neu linux.ovq
wine "$rw" neu win.ovq
gleich linux.ovq win.ovq
wine "$rw" kopie linux.ovq linux-win.ovq
gleich linux.ovq linux-win.ovq
"$rl" kopie win.ovq win-linux.ovq
gleich win.ovq win-linux.ovq
echo "smoke: tournament files are byte-identical across the Linux and the Windows build"

[ -f "$win/bin/Ordvane.exe" ] || exit 0
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null || { echo "smoke: Ordvane.exe needs an X server and xdotool"; exit 1; }
cp linux.ovq turnier.ovq
wine "$win/bin/Ordvane.exe" turnier.ovq >ordvane.log 2>&1 &
ordvane_pid=$!
# The main window: its caption ends with the program's title (found the Windows way, by the tool).
wine "$rw" warten 120 || { echo "smoke: Ordvane.exe showed no main window"; cat ordvane.log; exit 1; }
echo "smoke: Ordvane.exe shows its main window"
vorher=$(stat -c %.9Y turnier.ovq)
fenster=$(xdotool search --name "turnier" | head -1)
[ -n "$fenster" ] && xdotool windowactivate --sync "$fenster" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+s
for _ in $(seq 200); do
  [ "$(stat -c %.9Y turnier.ovq)" != "$vorher" ] && break
  sleep 0.1
done
[ "$(stat -c %.9Y turnier.ovq)" != "$vorher" ] || { echo "smoke: Ordvane.exe did not save on Ctrl+S"; cat ordvane.log; exit 1; }
wine "$rw" schliessen
for _ in $(seq 600); do
  kill -0 "$ordvane_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$ordvane_pid" 2>/dev/null; then
  echo "smoke: Ordvane.exe did not close on the close request"
  exit 1
fi
ordvane_pid=
echo "smoke: Ordvane.exe closed on the close request"
gleich turnier.ovq linux.ovq
echo "smoke: the file Ordvane.exe saved is byte-identical to the Linux build's"
