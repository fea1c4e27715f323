#!/usr/bin/env bash
# Installs what the web build and its browser test need, and builds the two libraries the
# game links that emscripten does not bring: SDL2 and Bullet, from Debian's source packages,
# as static WebAssembly libraries in $WEB_DEPS (default build-web/deps), kept there so that
# a rebuild reuses them. Safe to run again: it does only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deps=${WEB_DEPS:-$root/build-web/deps}
jobs=${JOBS:-$(nproc)}
# The test's browser driver, pinned; it drives the system chromium and downloads no browser.
# The 24 series runs on Debian's node 18 (later ones ask for node 22).
puppeteer_version=24.43.1

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten chromium nodejs npm dpkg-dev cmake ninja-build
          libglm-dev nlohmann-json3-dev libstb-dev libgl-dev fonts-dejavu-core python3
          openssl)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# A node from another archive may already provide node and npm under other package names.
if command -v node >/dev/null && command -v npm >/dev/null; then
  kept=()
  for p in "${missing[@]}"; do [[ $p == nodejs || $p == npm ]] || kept+=("$p"); done
  missing=("${kept[@]}")
fi
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-deps: installing ${missing[*]}"
  $sudo apt-get update -qq
  updated=1
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Source packages come from the same archive as the binary ones: a deb-src entry for the
# suites already configured, added once.
add_source_entries() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  echo "web-deps: adding deb-src entries for the configured suites"
  local list=/etc/apt/sources.list.d/potion-deb-src
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee "$list.sources" >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$list.list" >/dev/null
  fi
  $sudo apt-get update -qq
  updated=1
}

# Unpacks Debian's source package $1 (folder $2-VERSION) into $deps/src once; sets $source.
source=""
fetch_source() {
  mkdir -p "$deps/src"
  source=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  [ -n "$source" ] && return
  add_source_entries
  [ $updated -eq 1 ] || { $sudo apt-get update -qq; updated=1; }
  (cd "$deps/src" && apt-get source -qq "$1" 2>&1 | grep -v "unsandboxed" || true)
  source=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  [ -n "$source" ] || { echo "web-deps: no source of $1" >&2; exit 1; }
}

export NODE_PATH=/usr/share/nodejs

# SDL2 with its own configuration for emscripten (include/SDL_config_emscripten.h), so
# there is no configure step: its checks link a program each, minutes on a small machine.
# The folders are the platform-independent parts and the emscripten, dummy and generic
# back ends; a file for a feature the configuration leaves out compiles to nothing.
sdl_folders=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
  filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm
  loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
  render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
  timer/unix video video/dummy video/emscripten video/yuv2rgb)
if [ ! -f "$deps/lib/libSDL2.a" ]; then
  fetch_source libsdl2 libsdl2
  echo "web-deps: building SDL2 from $source"
  objects="$deps/build/sdl2"
  rm -rf "$objects"
  mkdir -p "$objects" "$deps/lib" "$deps/include/SDL2"
  for folder in "${sdl_folders[@]}"; do
    find "$source/src/$folder" -maxdepth 1 -name '*.c' | sed 's#/\./#/#'
  done | SOURCE="$source" OBJECTS="$objects" xargs -P "$jobs" -I{} sh -c \
    'o="$OBJECTS/$(echo "${1#$SOURCE/src/}" | tr / _).o"
     emcc -c -O2 -w -I"$SOURCE/include" -idirafter "$SOURCE/src/video/khronos" "$1" -o "$o"' \
    sh {}
  emar rcs "$deps/lib/libSDL2.a.part" "$objects"/*.o
  cp "$source"/include/*.h "$deps/include/SDL2/"
  mv "$deps/lib/libSDL2.a.part" "$deps/lib/libSDL2.a"
fi

if [ ! -f "$deps/lib/libBulletDynamics.a" ]; then
  fetch_source bullet bullet
  echo "web-deps: building Bullet from $source"
  # Only the three libraries the game links: no demos, extras, tests or Bullet 3.
  emcmake cmake -S "$source" -B "$deps/build/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_EGL=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DCMAKE_CXX_FLAGS="-fexceptions" >/dev/null
  cmake --build "$deps/build/bullet" -j "$jobs" --target BulletDynamics BulletCollision \
    LinearMath >/dev/null
  mkdir -p "$deps/lib" "$deps/include/bullet"
  find "$deps/build/bullet" -name 'lib*.a' -exec cp {} "$deps/lib/" \;
  (cd "$source/src" && find . -name '*.h' -exec cp --parents {} "$deps/include/bullet/" \;)
fi

if ! grep -qs "\"version\": \"$puppeteer_version\"" "$deps/node_modules/puppeteer-core/package.json"; then
  echo "web-deps: installing puppeteer-core $puppeteer_version"
  mkdir -p "$deps"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$deps" --no-save --no-audit --no-fund \
    --loglevel=error "puppeteer-core@$puppeteer_version" >/dev/null
fi

# The header-only libraries come from the Debian packages; only their folders are put on
# the web build's include path (all of /usr/include would shadow emscripten's own headers).
mkdir -p "$deps/include/GL"
for folder in nlohmann glm stb; do ln -sfn "/usr/include/$folder" "$deps/include/$folder"; done
cp -u /usr/include/GL/glcorearb.h "$deps/include/GL/"
