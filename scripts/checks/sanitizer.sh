#!/bin/bash
# The logic libraries and their tests built a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer (build dir <build>-asan, or $OV_ASAN_BUILD_DIR) and run; any finding
# (memory error, leak, undefined behaviour) fails the check.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
asan=${OV_ASAN_BUILD_DIR:-$build-asan}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Every folder's logic tests (the window tests need a display and are not part of this run).
ziele=$(find tests -mindepth 2 -maxdepth 2 -name '*.cpp' -not -path 'tests/fakes/*' -not -path 'tests/fenster/*' \
          -not -path 'tests/a11y/*' -not -path 'tests/fuzz/*' -not -path 'tests/windows/*' |
          cut -d/ -f2 | sort -u | sed 's/^/ov_test_/')
if ! { cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
         -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DORDVANE_BENCH=OFF &&
       cmake --build "$asan" --target $ziele -j "$(nproc)"; } >"$arbeit/bau.log" 2>&1; then
  grep -E "error|FAILED|Killed" "$arbeit/bau.log" | head -20
  tail -15 "$arbeit/bau.log"
  echo "Sanitizer build failed"
  exit 1
fi

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/checks/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LANG=C.UTF-8 OV_TESTDATEN="$PWD/tests/daten"
status=0
for ziel in $ziele; do
  programm="$asan/bin/$ziel"
  [ -x "$programm" ] || continue
  if ! "$programm" >"$arbeit/$ziel.log" 2>&1 || grep -qE "runtime error:|ERROR: (Address|Leak)Sanitizer" "$arbeit/$ziel.log"; then
    grep -E -B2 -A25 "runtime error:|ERROR: (Address|Leak)Sanitizer|\[  FAILED  \]" "$arbeit/$ziel.log" | head -80
    echo "Sanitizers: $ziel failed"
    status=1
  else
    echo "Sanitizers: $ziel $(grep -Eo '[0-9]+ tests? from [0-9]+ test suites? ran' "$arbeit/$ziel.log" | tail -1), no findings"
  fi
done
exit $status
