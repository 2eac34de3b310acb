#!/bin/bash
# Installs what is missing, builds, and starts Ordvane (arguments are passed to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "${OV_BUILD_DIR:-build}/bin/Ordvane" "$@"
