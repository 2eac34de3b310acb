#!/bin/bash
# The Windows side: every *_win.cpp compiles with the MinGW-w64 cross compiler (a quick first check
# with a clear message per file; those of windows, which need wxWidgets, in the Windows build), then
# the Windows build is cross-built and its tests run under Wine (scripts/windows/test.sh).
set -uo pipefail
cd "$(dirname "$0")/../.."
cxx=x86_64-w64-mingw32-g++-posix
command -v $cxx >/dev/null || { echo "MinGW-w64 not installed"; exit 1; }
status=0
while IFS= read -r datei; do
  # A window's platform part needs wxWidgets for MSW: the Windows build compiles it with that.
  grep -q '^#include <wx/' "$datei" && continue
  if ! $cxx -std=c++20 -fsyntax-only -municode -D_WIN32_WINNT=0x0A00 -DUNICODE -D_UNICODE -I. "$datei"; then
    echo "MinGW compile failed: $datei"
    status=1
  fi
done < <(find foundation model shell setup schedule evaluation updater -name '*_win.cpp' | sort)
[ $status -eq 0 ] && echo "MinGW: all Windows files compile"
[ $status -eq 0 ] || exit $status
bash scripts/windows/test.sh "${1:-build}"
