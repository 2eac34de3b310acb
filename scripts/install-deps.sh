#!/bin/bash
# Installs the Debian packages the build, the programs and the tests need, where they are missing.
# With --windows also what the Windows cross build and its tests need (the test command asks for it):
# Wine, and a source entry so that the Windows libraries are built from Debian's own sources.
set -euo pipefail
pakete=(
  build-essential cmake ninja-build pkg-config
  libwxgtk3.2-dev libgtk-3-dev libicu-dev libcurl4-openssl-dev libcmark-dev libspeechd-dev
  libgtest-dev libgmock-dev
  xvfb xauth x11-xkb-utils xkb-data fonts-dejavu-core
  dbus-daemon dbus-bin at-spi2-core xdotool x11-utils python3-gi gir1.2-atspi-2.0
  xdg-utils
  g++-mingw-w64-x86-64 clang libclang-rt-14-dev tidy openssl
)
if [ "${1:-}" = "--windows" ]; then
  pakete+=(wine wine64 dpkg-dev googletest)
fi
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
quellen_neu=0
if [ "${1:-}" = "--windows" ] && ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The source entry mirrors the binary entries of the machine (same mirrors, suites and keys).
  ziel=/etc/apt/sources.list.d/ordvane-quellen.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${als_root[@]}" tee "$ziel" >/dev/null
  else
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | "${als_root[@]}" tee "${ziel%.sources}.list" >/dev/null
  fi
  quellen_neu=1
fi
if [ ${#fehlend[@]} -eq 0 ]; then
  [ $quellen_neu -eq 1 ] && "${als_root[@]}" apt-get update -qq
  exit 0
fi
echo "Installing: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
