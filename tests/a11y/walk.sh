#!/bin/bash
# Runs the accessibility walker over one window of the catalogue; exit 77 (skipped) when the walker
# is not available, else the walker's verdict (0 = every control has a name).
walker=$1; katalog=$2; name=$3
if [ -z "$walker" ] || [ ! -x "$walker" ]; then
  echo "a11y-walk not found; skipped"
  exit 77
fi
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT
out=$(APPDATA="$heim" XDG_CONFIG_HOME="$heim" LANG=C.UTF-8 "$walker" --settle 1 -- "$katalog" "$name" 2>&1)
rc=$?
echo "$out"
summary=$(echo "$out" | grep -E '^a11y: ' | tail -n 1)
[ $rc -eq 0 ] || exit $rc
echo "$summary" | grep -qE ', 0 unnamed' || { echo "no clean summary line"; exit 1; }
exit 0
