#!/bin/bash
# Long fuzz run of the tournament-file reader (default one hour; OV_FUZZ_SEKUNDEN sets it). The
# corpus grows in build-fuzz/korpus and is reused by the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export OV_FUZZ_BUILD_DIR=${OV_FUZZ_BUILD_DIR:-$build-fuzz}
export OV_FUZZ_SEKUNDEN=${OV_FUZZ_SEKUNDEN:-3600}
export OV_FUZZ_KORPUS=${OV_FUZZ_KORPUS:-$OV_FUZZ_BUILD_DIR/korpus}
exec bash scripts/checks/fuzz-turnierdatei.sh "$build"
