#!/bin/bash
# The Windows build against the Linux build, under Wine (run by scripts/windows/test.sh):
#  1. a tournament file made by either build is the same, byte for byte, and each build saves a file
#     of the other again without changing a byte;
#  2. with the programs built: Ordvane.exe starts with that file under Wine and shows its main window;
#     a second start hands its file over and ends; the file saved by the keyboard (Ctrl+U, a name,
#     Enter) equals the Linux build's file; it closes on the close request of the single-instance
#     channel (the window message the updater sends). Aktualo.exe starts without a configuration,
#     shows its window and its message, a second start with the same name ends at once, and it ends
#     when the message is answered. Nothing of this needs the network.
# Usage: smoke.sh <Linux build folder> <Windows build folder>
set -euo pipefail
linux=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
tmp=$(mktemp -d)
ordvane_pid=
aktualo_pid=
aufraeumen() {
  [ -z "$ordvane_pid" ] || kill "$ordvane_pid" 2>/dev/null || true
  [ -z "$aktualo_pid" ] || kill "$aktualo_pid" 2>/dev/null || true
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
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null || { echo "smoke: the programs need an X server and xdotool"; exit 1; }
fehler() { echo "smoke: $1"; for log in ordvane.log aktualo.log; do [ -s "$log" ] && cat "$log"; done; exit 1; }
# The X window of a visible Windows window whose caption matches the pattern, waited for up to 60 s.
fenster() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# The process has ended (waited for up to 60 s).
beendet() {
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# The settings of the Windows user of this Wine prefix: no introduction window at the start (it is
# modal and holds the start actions until it is answered).
appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
ini="$(winepath -u "$appdata" 2>/dev/null)/Ordvane/Ordvane.ini"
mkdir -p "$(dirname "$ini")"
if [ -f "$ini" ] && grep -q '^ShowIntroduction=' "$ini"; then
  sed -i 's/^ShowIntroduction=[^\r]*/ShowIntroduction=0/' "$ini"
else
  printf '[Settings]\r\nShowIntroduction=0\r\n' >> "$ini"
fi

cp linux.ovq turnier.ovq
cp linux.ovq zweite.ovq
wine "$win/bin/Ordvane.exe" turnier.ovq >ordvane.log 2>&1 &
ordvane_pid=$!
# The main window: its caption ends with the program's title (found the Windows way, by the tool).
wine "$rw" warten 120 || fehler "Ordvane.exe showed no main window"
fenster "^turnier\.ovq - " >/dev/null || fehler "Ordvane.exe did not open the file it was started with"
echo "smoke: Ordvane.exe shows its main window with the file"
# A second start hands its file to the running program (mutex, window search, WM_COPYDATA) and ends.
timeout 60 wine "$win/bin/Ordvane.exe" zweite.ovq >>ordvane.log 2>&1 || fehler "a second Ordvane.exe did not end"
haupt=$(fenster "^zweite\.ovq - ") || fehler "the running Ordvane.exe did not open the file of the second start"
echo "smoke: a second start handed its file over and ended"
# Saved by the keyboard under a new name. Ctrl+S saves unsaved changes only; nothing was changed here.
xdotool windowfocus --sync "$haupt" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+u
fenster "speichern unter" >/dev/null || fehler "Ctrl+U opened no save dialog"
xdotool type --delay 20 "$(winepath -w "$tmp/gespeichert")"
xdotool key Return
fenster "^gespeichert\.OVQ - " >/dev/null && [ -f gespeichert.OVQ ] || fehler "Ordvane.exe did not save under the new name"
echo "smoke: Ordvane.exe saved the file by the keyboard"
wine "$rw" schliessen || fehler "the close request found no main window"
beendet "$ordvane_pid" || fehler "Ordvane.exe did not close on the close request"
ordvane_pid=
echo "smoke: Ordvane.exe closed on the close request"
gleich gespeichert.OVQ linux.ovq
echo "smoke: the file Ordvane.exe saved is byte-identical to the Linux build's"

[ -f "$win/bin/Aktualo.exe" ] || exit 0
name="OrdvaneRauchtest"
wine "$win/bin/Aktualo.exe" "$name.cfg" /l:de >aktualo.log 2>&1 &
aktualo_pid=$!
fenster "^$name - Aktualo" >/dev/null || fehler "Aktualo.exe showed no window"
# Without its configuration it says so in a message and ends when the message is answered.
meldung=$(fenster "^Information$") || fehler "Aktualo.exe showed no message about the missing configuration"
echo "smoke: Aktualo.exe shows its window and the message about the missing configuration"
timeout 60 wine "$win/bin/Aktualo.exe" "$name.cfg" /l:de >>aktualo.log 2>&1 || fehler "a second Aktualo.exe did not end"
kill -0 "$aktualo_pid" 2>/dev/null || fehler "the first Aktualo.exe ended with the second start"
echo "smoke: a second Aktualo.exe with the same name ended at once"
xdotool windowfocus --sync "$meldung" 2>/dev/null || true
xdotool key Return
beendet "$aktualo_pid" || fehler "Aktualo.exe did not end after its message"
aktualo_pid=
echo "smoke: Aktualo.exe ended after its message was answered"
