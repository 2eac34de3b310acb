#!/bin/bash
# Cross-builds the Windows build into build-windows/ (or $OV_WIN_BUILD_DIR) with MinGW-w64.
#   scripts/windows/build.sh         the logic libraries and their test programs
#   scripts/windows/build.sh --wx    also Ordvane.exe and Aktualo.exe (builds wxWidgets for MSW once)
# The libraries come from scripts/windows/deps.sh (built once into a cache outside the checkout).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${OV_WIN_BUILD_DIR:-build-windows}
mit_wx=${1:-}
prefixe=$(bash scripts/windows/deps.sh $mit_wx | paste -sd';')
wx_config=
if [ "$mit_wx" = "--wx" ]; then
  for p in ${prefixe//;/ }; do
    [ -x "$p/bin/wx-config" ] && wx_config=$p/bin/wx-config
  done
fi
# No debug information (it doubles the compile time). The test build is compiled with -O1: it
# runs the same code in little more time and compiles much faster on the test machine.
optimierung="-O1"
[ "$mit_wx" = "--wx" ] && optimierung="-O2"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="$optimierung -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="$optimierung -DNDEBUG" \
  -DORDVANE_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefixe" \
  -DOV_WX_CONFIG="$wx_config" "${@:2}" >/dev/null
cmake --build "$build" -j "${OV_JOBS:-$(nproc)}"
