#!/bin/bash
# Builds the libraries of the Windows programs with the MinGW-w64 cross compiler from Debian's own
# sources into a cache outside the checkout, one folder per library:
#   ${OV_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ordvane-windows}/<library>-<key>/
# The key is a hash of the source package's version, the compiler's version and the build flags. A
# folder counts only when its stamp holds that key and the checksums of all its files still agree;
# anything else is removed and built again, so a broken or half-written cache never gets used.
#
#   deps.sh          GoogleTest and cmark (what the logic tests need)
#   deps.sh --wx     in addition zlib, libpng, libjpeg and wxWidgets for MSW (for the programs)
# Prints the folders to put into CMAKE_PREFIX_PATH, one per line, on standard output.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
wurzel=$(cd "$hier/../.." && pwd)
cache=${OV_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ordvane-windows}
ziel=x86_64-w64-mingw32
kette=$wurzel/cmake/mingw-w64.cmake
jobs=${OV_JOBS:-$(nproc)}
mkdir -p "$cache"
exec 3>&1 1>&2   # build output goes to standard error; only the folders go to standard output

compiler_version() { "$ziel-g++-posix" -dumpfullversion; "$ziel-g++-posix" --version | head -1; }

# Unpacks a Debian source package (with Debian's patches) below $cache/quellen; false when apt
# cannot fetch that version.
quelle_laden() {
  local ort="$cache/quellen/$1-$2" sperre ok=1
  [ -f "$ort/.fertig" ] && return 0
  exec {sperre}>"$cache/.sperre-quellen"
  flock "$sperre"
  if [ -f "$ort/.fertig" ]; then
    ok=0
  else
    rm -rf "$ort" && mkdir -p "$ort"
    if (cd "$ort" && apt-get source -qq "$1=$2" >/dev/null 2>&1); then
      touch "$ort/.fertig"
      ok=0
    else
      rm -rf "$ort"
    fi
  fi
  exec {sperre}>&-
  return $ok
}

# The version of a source package to build: the newest one already unpacked, else the newest one
# that apt can fetch (a mirror may list a version it does not hold).
quell_version() {
  local v versionen
  versionen=$(apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru)
  [ -n "$versionen" ] || { echo "No source package of $1 found (scripts/install-deps.sh --windows adds a deb-src entry)" >&2; return 1; }
  for v in $versionen; do
    [ -f "$cache/quellen/$1-$v/.fertig" ] && { echo "$v"; return 0; }
  done
  [ -z "${OV_DEPS_NUR_PRUEFEN:-}" ] || return 1
  for v in $versionen; do
    quelle_laden "$1" "$v" && { echo "$v"; return 0; }
  done
  echo "apt-get source $1 failed for every version ($versionen)" >&2
  return 1
}

# The folder of an unpacked source package.
quelle_holen() { find "$cache/quellen/$1-$2" -mindepth 1 -maxdepth 1 -type d | head -1; }

# cache_pruefen <folder> <key>: true when the folder was finished with this key and is intact.
cache_pruefen() {
  [ -f "$1/.stempel" ] && [ -f "$1/.summen" ] && [ "$(cat "$1/.stempel")" = "$2" ] &&
    (cd "$1" && sha256sum --quiet --strict -c .summen >/dev/null 2>&1)
}

# cache_abschliessen <folder> <key>: records the checksums of every file and then the key.
cache_abschliessen() {
  (cd "$1" && find . -type f ! -name .summen ! -name .stempel -print0 | sort -z | xargs -0 sha256sum > .summen)
  echo "$2" > "$1/.stempel"
}

# bauen <name> <key text> <function>: runs the function with $prefix and $arbeit set unless the
# cache already holds an intact build; prints the folder.
bauen() {
  local name=$1 schluessel
  schluessel=$(printf '%s\n' "$2" "$(compiler_version)" | sha256sum | cut -c1-16)
  prefix="$cache/$name-$schluessel"
  if cache_pruefen "$prefix" "$schluessel"; then
    echo "$prefix" >&3
    return
  fi
  [ -z "${OV_DEPS_NUR_PRUEFEN:-}" ] || exit 1
  # Two builds on one machine share the cache: the second waits for the first and then uses its result.
  local sperre
  exec {sperre}>"$cache/.sperre-$name"
  flock "$sperre"
  if cache_pruefen "$prefix" "$schluessel"; then
    exec {sperre}>&-
    echo "$prefix" >&3
    return
  fi
  [ -e "$prefix" ] && echo "Cache $prefix is incomplete or changed: building it again"
  rm -rf "$prefix" "$cache/bau-$name".*
  arbeit=$(mktemp -d "$cache/bau-$name.XXXXXX")
  local beginn=$SECONDS
  echo "Building $name for Windows into $prefix"
  "$3"
  rm -rf "$arbeit"
  cache_abschliessen "$prefix" "$schluessel"
  echo "$name built in $((SECONDS - beginn)) s"
  exec {sperre}>&-
  echo "$prefix" >&3
}

cmake_cross() {
  cmake -S "$1" -B "$arbeit/bau" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$kette" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${@:2}" >/dev/null
  cmake --build "$arbeit/bau" -j "$jobs" >/dev/null
  cmake --install "$arbeit/bau" >/dev/null
}

# GoogleTest: the sources Debian installs with the googletest package.
gtest_version=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null) || {
  echo "googletest is not installed (scripts/install-deps.sh --windows)"
  exit 1
}
gtest_flags="-DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_force_shared_crt=ON"
gtest_bauen() { cmake_cross /usr/src/googletest $gtest_flags; }
bauen googletest "googletest $gtest_version $gtest_flags" gtest_bauen

cmark_version=$(quell_version cmark)
cmark_flags="-DCMARK_TESTS=OFF -DCMARK_SHARED=OFF -DCMARK_STATIC=ON"
cmark_bauen() { cmake_cross "$(quelle_holen cmark "$cmark_version")" $cmark_flags; }
bauen cmark "cmark $cmark_version $cmark_flags" cmark_bauen

[ "${1:-}" = "--wx" ] || exit 0
source "$hier/deps-wx.sh"
