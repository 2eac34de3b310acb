#!/bin/bash
# wxWidgets 3.2 for MSW and the image libraries it uses (zlib, libpng, libjpeg), cross-built from
# Debian's source packages into the cache of scripts/windows/deps.sh, static. Sourced by deps.sh
# (deps.sh --wx); run alone with --pruefen it only tells whether an intact build is in the cache.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  [ "${1:-}" = "--pruefen" ] || { echo "usage: deps-wx.sh --pruefen (building goes through deps.sh --wx)"; exit 2; }
  set -euo pipefail
  hier=$(cd "$(dirname "$0")" && pwd)
  OV_DEPS_NUR_PRUEFEN=1 exec bash "$hier/deps.sh" --wx
fi

zlib_version=$(quell_version zlib)
zlib_flags="-O2 static, library sources only"
zlib_bauen() {
  # The library's C files alone (Debian's source carries no Windows makefile).
  local q datei
  q=$(quelle_holen zlib "$zlib_version")
  mkdir -p "$arbeit/zlib" "$prefix/include" "$prefix/lib"
  for datei in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    $ziel-gcc-posix -O2 -c "$q/$datei.c" -o "$arbeit/zlib/$datei.o"
  done
  $ziel-ar rcs "$prefix/lib/libz.a" "$arbeit"/zlib/*.o
  cp "$q/zlib.h" "$q/zconf.h" "$prefix/include/"
}
bauen zlib "zlib $zlib_version $zlib_flags" zlib_bauen
zlib_prefix=$prefix

png_version=$(quell_version libpng1.6)
png_flags="-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF"
png_bauen() {
  cmake_cross "$(quelle_holen libpng1.6 "$png_version")" $png_flags -DCMAKE_PREFIX_PATH="$zlib_prefix" \
    -DZLIB_INCLUDE_DIR="$zlib_prefix/include" -DZLIB_LIBRARY="$zlib_prefix/lib/libz.a"
}
bauen libpng "libpng $png_version $png_flags $zlib_prefix" png_bauen
png_prefix=$prefix

jpeg_version=$(quell_version libjpeg-turbo)
jpeg_flags="-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF"
jpeg_bauen() { cmake_cross "$(quelle_holen libjpeg-turbo "$jpeg_version")" $jpeg_flags; }
bauen libjpeg "libjpeg-turbo $jpeg_version $jpeg_flags" jpeg_bauen
jpeg_prefix=$prefix

# Only what the programs use: the core and base libraries (with accessibility), no XML, HTML,
# rich text, web view, OpenGL or TIFF.
wx_version=$(quell_version wxwidgets3.2)
wx_flags="--with-msw --disable-shared --enable-unicode --enable-accessibility --with-zlib=sys --with-libpng=sys
  --with-libjpeg=sys --without-libtiff --without-expat --disable-xrc --disable-html --disable-htmlhelp
  --disable-richtext --disable-stc --disable-aui --disable-propgrid --disable-ribbon --disable-webview
  --disable-mediactrl --without-opengl --disable-debug_info --disable-tests"
wx_bauen() {
  local q
  q=$(quelle_holen wxwidgets3.2 "$wx_version")
  mkdir -p "$arbeit/bau"
  (cd "$arbeit/bau" && "$q/configure" --host=$ziel --build="$(gcc -dumpmachine)" --prefix="$prefix" $wx_flags \
    CC=$ziel-gcc-posix CXX=$ziel-g++-posix \
    CPPFLAGS="-I$zlib_prefix/include -I$png_prefix/include -I$jpeg_prefix/include" \
    LDFLAGS="-L$zlib_prefix/lib -L$png_prefix/lib -L$jpeg_prefix/lib" >/dev/null)
  make -C "$arbeit/bau" -j "$jobs" >/dev/null
  make -C "$arbeit/bau" install >/dev/null
  # wx-config names the image libraries by their bare names; it is told where they are.
  sed -i "s|^ldflags=\"|ldflags=\"-L$zlib_prefix/lib -L$png_prefix/lib -L$jpeg_prefix/lib |" "$prefix/bin/wx-config" \
    "$prefix"/lib/wx/config/* 2>/dev/null || true
}
bauen wxwidgets "wxwidgets $wx_version $(echo $wx_flags) $zlib_prefix $png_prefix $jpeg_prefix" wx_bauen
