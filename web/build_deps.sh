#!/bin/sh
# The C and C++ libraries of the browser build, compiled for WebAssembly from
# Debian's own source packages: fetched with a private source list (the
# machine's apt configuration is left as it is), built static into PREFIX.
# A library already built is skipped; remove build/web-deps to start over.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
deps=${WEB_DEPS:-$root/build/web-deps}
src=$deps/src
prefix=$deps/prefix
apt=$deps/apt
jobs=${JOBS:-6}
# WebAssembly's 128-bit vectors, as the game is built with (web/Libraries.cmake).
simd=-msimd128
mkdir -p "$src" "$prefix" "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"

cat > "$apt/sources.list.d/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES

aptPrivate() {
    apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" "$@"
}

# fetch PACKAGE: unpacks its source under src/ once, prints the folder.
fetch() {
    folder=$(find "$src" -maxdepth 1 -type d -name "$1-*" | head -n 1)
    if [ -z "$folder" ]; then
        [ -n "$(ls "$apt/lists" | grep Sources)" ] || aptPrivate update >&2
        (cd "$src" && aptPrivate source "$1" >&2)
        folder=$(find "$src" -maxdepth 1 -type d -name "$1-*" | head -n 1)
    fi
    echo "$folder"
}

done_mark() { echo "$prefix/.built-$1"; }

# cmake_build NAME FOLDER ARGS...: configures with Emscripten's toolchain, installs into PREFIX.
cmake_build() {
    name=$1 folder=$2
    shift 2
    [ -e "$(done_mark "$name")" ] && { echo "$name: built"; return; }
    echo "$name: building from $folder"
    emcmake cmake -S "$folder" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$simd" -DCMAKE_CXX_FLAGS="$simd" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$deps/$name.log" 2>&1
    cmake --build "$deps/build/$name" -j "$jobs" >> "$deps/$name.log" 2>&1
    cmake --install "$deps/build/$name" >> "$deps/$name.log" 2>&1
    touch "$(done_mark "$name")"
}

start=$(date +%s)

cmake_build sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

cmake_build bullet "$(fetch bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF

cmake_build recast "$(fetch recastnavigation)" -DRECASTNAVIGATION_DEMO=OFF \
    -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF

# SQLite's amalgamation is one file: compiled here, without threads or extensions
# the page cannot load.
if [ ! -e "$(done_mark sqlite3)" ]; then
    folder=$(fetch sqlite3)
    echo "sqlite3: building from $folder"
    if [ ! -e "$folder/sqlite3.c" ]; then
        (cd "$folder" && ./configure --disable-tcl > "$deps/sqlite3.log" 2>&1 && make sqlite3.c >> "$deps/sqlite3.log" 2>&1)
    fi
    mkdir -p "$deps/build/sqlite3" "$prefix/include" "$prefix/lib"
    emcc -O2 $simd -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$folder/sqlite3.c" \
        -o "$deps/build/sqlite3/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite3/sqlite3.o"
    cp "$folder/sqlite3.h" "$folder/sqlite3ext.h" "$prefix/include/"
    touch "$(done_mark sqlite3)"
else
    echo "sqlite3: built"
fi

# The header-only libraries are Debian's own, seen from the prefix one by one:
# all of /usr/include would hide Emscripten's C library.
for headers in glm nlohmann fmt stb; do
    ln -sfn "/usr/include/$headers" "$prefix/include/$headers"
done

echo "web deps ready in $prefix ($(($(date +%s) - start)) s)"
