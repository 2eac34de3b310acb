#!/bin/bash
# Installs what is missing, builds, and runs every test. Window tests start an Xvfb of their own;
# the accessibility walker starts its own X server and buses.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --windows
bash scripts/build.sh
build=${OV_BUILD_DIR:-build}
status=0
for pruefung in scripts/checks/*.sh; do
  [ -e "$pruefung" ] || continue
  echo "== $pruefung"
  bash "$pruefung" "$build" || status=1
done
(cd "$build" && ctest --output-on-failure -j "$(nproc)") || status=1
exit $status
