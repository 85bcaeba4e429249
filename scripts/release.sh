#!/bin/sh
# Makes the three releases a player installs without a compiler, in build-release/:
#
#   ruvovud_VERSION-1_amd64.deb    the Debian package (game, tools, world, manual pages, docs)
#   ruvovud-VERSION-win64.zip      the Windows zip (ruvovud.exe, the tools, dat/, LAESMIG.txt)
#   ruvovud-VERSION-web.tar.gz     the page for any static host, precompressed files beside each
#
# Installs what it needs (Debian packages, the page's npm packages) when it is missing. Each
# release is built in a folder of its own below build-release/; the page reuses build-web/, the
# folder the test command and scripts/play-in-browser.sh build it in.
set -eu
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

need_game_build
# The package: its dependencies (dpkg-shlibdeps), hardening flags, manual pages.
need dpkg-dev command -v dpkg-shlibdeps
need scdoc command -v scdoc
need g++-mingw-w64-x86-64-posix command -v x86_64-w64-mingw32-g++-posix
need emscripten command -v emcc
need python3 command -v python3
install_needed
if ! command -v npm >/dev/null 2>&1; then
  # Debian's npm package conflicts with a Node.js installed from elsewhere, which brings its own.
  echo "release: npm is missing (Debian: apt-get install npm)" >&2
  exit 1
fi

version=$(sed -n 's/^project(ruvovud VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }
ud=build-release
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$ud"
started=$(date +%s)

# Debian's own compiler and linker flags for packages, with every hardening option.
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
# As Debian builds packages: no flags of CMake's own build types, Debian's instead.
cmake -S . -B "$ud/deb" -DCMAKE_BUILD_TYPE=None -DRUVOVUD_DEBIAN=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DRUVOVUD_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$ud/deb" -j "$jobs"
(cd "$ud/deb" && cpack -G DEB)
cp "$ud/deb/ruvovud_${version}-1_amd64.deb" "$ud/"

# -O2, as for the package: g++ 12 at -O3 warns falsely of overlapping copies (-Wrestrict).
cmake -S . -B "$ud/windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DRUVOVUD_TESTS=OFF
cmake --build "$ud/windows" -j "$jobs"
(cd "$ud/windows" && cpack -G ZIP)
cp "$ud/windows/ruvovud-${version}-win64.zip" "$ud/"

[ web/node_modules/.package-lock.json -nt web/package-lock.json ] ||
  (cd web && npm ci --no-audit --no-fund)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel
cmake --build build-web -j "$jobs"
# A static host serves the precompressed files the web build writes beside each file that shrinks;
# a bundle without them would be slower for every player, so none is made. The game's own files
# always shrink.
for fil in build-web/side/index.html build-web/side/ruvovud.js build-web/side/ruvovud.wasm; do
  for endelse in gz br; do
    if [ ! -f "$fil.$endelse" ]; then
      echo "release: the web build made no $fil.$endelse; the bundle needs the precompressed files" >&2
      exit 1
    fi
  done
done
bundt="ruvovud-${version}-web"
tar -czf "$ud/$bundt.tar.gz" --sort=name --owner=0 --group=0 --numeric-owner \
  --transform "s,^side,$bundt," -C build-web side

echo
echo "Made in $(($(date +%s) - started)) s:"
ls -l "$ud/ruvovud_${version}-1_amd64.deb" "$ud/ruvovud-${version}-win64.zip" "$ud/$bundt.tar.gz"
