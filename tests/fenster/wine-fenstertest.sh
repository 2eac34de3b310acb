#!/bin/bash
# Runs one Windows window-test program under Wine with an X server and a Wine of its own:
#   wine-fenstertest.sh PROGRAM.exe [arguments]
# Window tests give their windows the foreground and send keys to it; programs side by side on one
# Wine would take the foreground from each other. So each gets a copy of the Wine prefix of the run
# ($WINEPREFIX, made by scripts/windows/test.sh), and with it a Wine server of its own, and an Xvfb.
# The copy links the prefix's files (most of its 700 MB are Wine's libraries, never written) and
# copies only what Wine writes in place: the registry and the .ini files.
set -u
programm=$1
shift
vorlage=${WINEPREFIX:?WINEPREFIX names the Wine prefix of the run}
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/ov-wine-fenster-XXXXXX")
xvfb_pid=
aufraeumen() {
  WINEPREFIX=$arbeit/wine wineserver -k 2>/dev/null
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$arbeit/anzeige" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$arbeit/anzeige" ] && break; sleep 0.05; done
[ -s "$arbeit/anzeige" ] || { echo "Xvfb could not be started"; exit 1; }
export DISPLAY=":$(cat "$arbeit/anzeige")"
if cp -al "$vorlage" "$arbeit/wine" 2>/dev/null; then
  (cd "$vorlage" && find . -type f \( -name "*.reg" -o -name "*.ini" \) -exec cp --remove-destination {} "$arbeit/wine/{}" \;)
else
  rm -rf "$arbeit/wine"
  cp -a "$vorlage" "$arbeit/wine" || { echo "The Wine prefix $vorlage could not be copied"; exit 1; }
fi
# No window manager runs on this X server. Wine would hand its windows to one and, each time a
# window is hidden or closed, wait two seconds for it to confirm; its windows are its own here.
printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n' >>"$arbeit/wine/user.reg"
# Wine draws the visual styles' backgrounds in software, and wx paints a tab's whole themed
# background again for each control on it: a window with tabs took seconds to show. The tests check
# what the windows do, not how the styles look (the MSAA walk and the fit check keep the styles).
printf '\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\ThemeManager]\n"ThemeActive"="0"\n' >>"$arbeit/wine/user.reg"
export WINEPREFIX=$arbeit/wine
wine "$programm" "$@"
