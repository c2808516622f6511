# Prepares a Debian machine for building and running the library. Every step is quick when repeated.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

build_packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest
    cmake ninja-build nasm dpkg-dev)
# The x64-clang preset builds with clang and lld, against the MinGW-w64 GCC's headers and libraries.
clang_packages=(clang-19 lld-19)
run_packages=(wine wine64 wine32:i386 xvfb xauth fonts-liberation fonts-wine python3-fonttools)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# quietly LOG COMMAND...: shows the command's output only when it fails.
quietly() {
    local log=$1
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
}

install_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    quietly build/logs/apt.log as_root apt-get update
    quietly build/logs/apt.log as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# collect_notices SOURCES: the licence texts that are installed with the library. zlib's heads its header.
collect_notices() {
    mkdir -p "$1/notices"
    cp "$1"/libpng1.6-*/LICENSE "$1/notices/libpng-LICENSE"
    cp "$1"/libjpeg-turbo-*/LICENSE.md "$1/notices/libjpeg-turbo-LICENSE.md"
    cp "$1"/libjpeg-turbo-*/README.ijg "$1/notices/libjpeg-turbo-README.ijg"
    sed '/\*\//q' /usr/x86_64-w64-mingw32/include/zlib.h >"$1/notices/zlib-LICENSE"
}

# Debian has no MinGW builds of the codecs, so their sources come from the machine's own mirror,
# through a private source list that leaves the system's apt set-up alone.
fetch_codec_sources() {
    local sources=$root/build/deps/sources
    [ ! -e "$sources/complete" ] || return 0
    echo "Fetching the sources of libpng and libjpeg-turbo"
    rm -rf "$sources"
    mkdir -p "$sources"/apt/{parts,lists/partial,cache}

    local release uri
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    uri=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' |
        awk -v release="$release" '$1 == release && !found { print $2; found = 1 }')
    echo "deb-src $uri $release main" >"$sources/apt/parts/codecs.list"

    local apt=(apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$sources/apt/parts"
        -o Dir::State::Lists="$sources/apt/lists" -o Dir::Cache="$sources/apt/cache")
    quietly build/logs/sources.log "${apt[@]}" update
    (cd "$sources" && quietly "$root/build/logs/sources.log" "${apt[@]}" source libpng1.6 libjpeg-turbo)
    rm -rf "$sources/apt"
    collect_notices "$sources"
    touch "$sources/complete"
}

# build_dependency ARCH NAME SOURCE OPTION...
build_dependency() {
    local arch=$1 name=$2 source=$3
    shift 3
    local prefix=$root/build/deps/$arch
    [ ! -e "$prefix/$name.complete" ] || return 0
    echo "Building $name for $arch"
    local tree=$prefix/$name.build log=build/logs/$name-$arch.log
    quietly "$log" cmake -G Ninja -S "$source" -B "$tree" --toolchain "$root/cmake/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" "$@"
    quietly "$log" cmake --build "$tree" --target install
    rm -rf "$tree"
    touch "$prefix/$name.complete"
}

# GoogleTest starts a thread that waits to tidy up after the one that runs the tests. It is of no use to us,
# and an emulated x86 program does not survive it (see wine.sh).
copy_googletest() {
    local copy=$1 port=$1/googletest/src/gtest-port.cc watcher='^ *StartWatcherThreadFor(current_thread);'
    [ ! -e "$copy/complete" ] || return 0
    rm -rf "$copy"
    cp -a /usr/src/googletest "$copy"
    grep -q "$watcher" "$port" || { echo "GoogleTest has changed: $port starts no watcher thread" >&2; return 1; }
    sed -i "/$watcher/d" "$port"
    ! grep -q "$watcher" "$port" || { echo "Could not take the watcher thread out of $port" >&2; return 1; }
    touch "$copy/complete"
}

build_dependencies() {
    local arch=$1 sources=$root/build/deps/sources
    fetch_codec_sources
    build_dependency "$arch" libpng "$sources"/libpng1.6-*/ -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    build_dependency "$arch" libjpeg "$sources"/libjpeg-turbo-*/ -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
    [ -e "$root/build/deps/$arch/googletest.complete" ] || copy_googletest "$sources/googletest"
    build_dependency "$arch" googletest "$sources/googletest"
}

# build_preset PRESET [TARGET...]: without targets it builds everything.
build_preset() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [[ $preset != *-clang ]] || install_packages "${clang_packages[@]}"
    build_dependencies "${preset%%-*}"
    if [ ! -e "build/$preset/build.ninja" ]; then
        echo "Configuring the $preset build"
        quietly "build/logs/configure-$preset.log" cmake --preset "$preset"
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
