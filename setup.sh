#!/usr/bin/env bash
# Installs every Debian package the project needs (when missing), then configures and builds the
# Release build in build/ with all cores. Later runs only rebuild what changed.
set -euo pipefail
cd "$(dirname "$0")"

# Qt Charts needs Qt OpenGL's development files, which qt6-base-dev only recommends. Qt SVG draws
# the icon's pictures; the desktop-file, AppStream and MIME tools check what an install puts in place.
# Qt's linguist tools (lupdate, lrelease and their CMake functions) build the translations, and
# Qt's own translations serve its standard dialogs.
# Each name is a real package, not a virtual one, so that dpkg-query finds it once installed.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libgl-dev
          libre2-dev libexpat1-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth imagemagick clang libclang-rt-14-dev
          desktop-file-utils appstream shared-mime-info libicu-dev locales
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests also run under the locales of the program's users, whose decimal separator is a comma.
# Only the ones missing are made, with localedef (from the locales package); a failure to make one
# is reported, since the tests under that locale would then not run under it.
for loc in en_ZA de_DE af_ZA; do
  if ! locale -a 2>/dev/null | grep -qix "$loc.utf-\?8"; then
    echo "setup: generating the locale $loc.UTF-8"
    if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
    "${as_root[@]}" localedef -i "$loc" -c -f UTF-8 -A /usr/share/locale/locale.alias "$loc.UTF-8" ||
      echo "setup: could not generate $loc.UTF-8" >&2
  fi
done

# Options given (-DLUMVEX_SANITIZE=ON, ...) reach an existing build folder too: CMake keeps its
# cache and takes the new values on top of it.
build_dir=${LUMVEX_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
elif [ $# -gt 0 ]; then
  cmake -S . -B "$build_dir" "$@"
fi
cmake --build "$build_dir" -j "$(nproc)"
