# Sourced by the project's scripts: installs what is missing, and builds.

libraries=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libunibreak-dev libutfcpp-dev libpugixml-dev libpng-dev
    nlohmann-json3-dev libprotobuf-dev libcurl4-openssl-dev libspdlog-dev libfmt-dev libcli11-dev
    libssl-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev)
game_packages=(g++ cmake ninja-build mold pkg-config protobuf-compiler fonts-lxgw-wenkai "${libraries[@]}")

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages NAME...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt-get. The build needs what these Debian packages hold: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}

# Prints the C++ files of the project, each ended by a NUL.
cpp_files() {
    find platform framework save day writing publishing progress services app tools tests \
        \( -name '*.cpp' -o -name '*.h' \) -print0
}
