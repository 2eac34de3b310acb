#!/bin/bash
# Runs the catalogue program for a check (--passform, --passform-probe, --tastennamen) under an X
# server of its own: passform.sh <catalogue program> <its arguments>
set -u
katalog=$1; shift
anzeige=$(mktemp)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$anzeige" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$anzeige"' EXIT
for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
[ -s "$anzeige" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$anzeige")" NO_AT_BRIDGE=1 "$katalog" "$@"
