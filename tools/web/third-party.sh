#!/usr/bin/env bash
# Builds SDL2 and SQLite for the browser from Debian's own source packages,
# once per build folder: OUT/sdl2 (an installed static SDL2) and
# OUT/sqlite/sqlite3.c (the amalgamation). The sources come through a private
# apt list of deb-src lines made from the system's own sources, so the
# system's apt configuration and lists stay untouched.
set -euo pipefail
out=$(realpath -m "$1")
jobs=${JOBS:-$(nproc)}
mkdir -p "$out"
apt_dir="$out/apt"

# deb-src lines for the URIs, suites and components the system itself uses
# (deb822 .sources files and one-line .list files alike).
write_source_list() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache"
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk '
        function flush() { if (uris != "") { n = split(uris, u, " "); m = split(suites, s, " ");
            for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
              print "deb-src " (key != "" ? "[signed-by=" key "] " : "") u[i] " " s[j] " " comps }
          uris = suites = comps = key = "" }
        /^[[:space:]]*$/ { flush(); next }
        /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
        /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
        /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
        /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
        END { flush() }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      if [ -e "$f" ]; then sed -n 's/^deb \(.*\)/deb-src \1/p' "$f"; fi
    done
  } | sort -u > "$apt_dir/sources.list"
}

private_apt() {
  "$@" -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1
}

# Unpacks Debian's source of PACKAGE into OUT/src/PACKAGE-* (once).
fetch_source() {
  local package=$1
  compgen -G "$out/src/$package-*/" >/dev/null && return 0
  if [ ! -f "$apt_dir/updated" ]; then
    write_source_list
    private_apt apt-get update -qq
    touch "$apt_dir/updated"
  fi
  mkdir -p "$out/src"
  (cd "$out/src" && private_apt apt-get source -qq "$package" >/dev/null)
}

build_sdl2() {
  [ -f "$out/sdl2/lib/libSDL2.a" ] && return 0
  fetch_source libsdl2
  local source
  source=$(compgen -G "$out/src/libsdl2-*/" | head -n1)
  # Only what the game uses: video, events, the renderers and timers. Sound is
  # the page's own, links open through the page, and no joystick is read.
  emcmake cmake -S "$source" -B "$out/sdl2-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/sdl2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_SENSOR=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF -DSDL_FILESYSTEM=OFF -DSDL_OPENGL=OFF -DSDL_OFFSCREEN=OFF \
    >/dev/null
  cmake --build "$out/sdl2-build" -j "$jobs" >/dev/null
  cmake --install "$out/sdl2-build" >/dev/null
  rm -rf "$out/sdl2-build"
}

build_sqlite() {
  [ -f "$out/sqlite/sqlite3.c" ] && return 0
  fetch_source sqlite3
  local source
  source=$(compgen -G "$out/src/sqlite3-*/" | head -n1)
  mkdir -p "$out/sqlite-build"
  (cd "$out/sqlite-build" && "$source/configure" >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  mkdir -p "$out/sqlite"
  cp "$out/sqlite-build/sqlite3.c" "$out/sqlite-build/sqlite3.h" "$out/sqlite/"
  rm -rf "$out/sqlite-build"
}

export NODE_PATH=/usr/share/nodejs
build_sdl2
build_sqlite
