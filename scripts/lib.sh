#!/usr/bin/env bash
# Shared by start.sh, test.sh and bench.sh: the Debian packages the project needs and its builds.
# Meant to be sourced; installs run as root (sudo when not root), builds as the invoking user.
set -euo pipefail

HO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

HO_PACKAGES=(
    build-essential cmake ninja-build pkg-config g++
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libfontconfig-dev libcairo2-dev fonts-dejavu-core fonts-noto-color-emoji
)

ho_log() { printf '==> %s\n' "$*"; }
ho_die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

ho_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        ho_die "installing packages needs root: run this script as root or through sudo"
    fi
}

# Under sudo, build and run as the user who asked, so the build folders stay theirs and the game
# opens on their display.
ho_as_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] && command -v sudo >/dev/null 2>&1; then
        local uid env=()
        uid="$(id -u "$SUDO_USER")"
        if [ -z "${XDG_RUNTIME_DIR:-}" ] && [ -d "/run/user/$uid" ]; then export XDG_RUNTIME_DIR="/run/user/$uid"; fi
        local name
        for name in DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_DATA_HOME SDL_VIDEODRIVER \
            SDL_AUDIODRIVER ASAN_OPTIONS UBSAN_OPTIONS CI; do
            if [ -n "${!name:-}" ]; then env+=("$name=${!name}"); fi
        done
        sudo -u "$SUDO_USER" -H env "${env[@]}" "$@"
    else
        "$@"
    fi
}

ho_install_packages() {
    local missing=() p
    for p in "${HO_PACKAGES[@]}"; do
        if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then missing+=("$p"); fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        ho_log "Debian packages: all present"
        return
    fi
    ho_log "Debian packages to install: ${missing[*]}"
    ho_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    ho_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

ho_jobs() { nproc 2>/dev/null || echo 4; }

# ho_build PRESET: configure and build one CMake preset (release or asan).
ho_build() {
    ho_log "Building the $1 preset"
    (cd "$HO_ROOT" && ho_as_user cmake --preset "$1" >/dev/null && ho_as_user cmake --build --preset "$1" -j "$(ho_jobs)")
}

# ho_test PRESET: every test of one built preset; SDL on its dummy drivers, sanitizers stop at the first error.
ho_test() {
    ho_log "Testing the $1 preset"
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    (cd "$HO_ROOT" && ho_as_user ctest --preset "$1" -j "$(ho_jobs)" --no-tests=error)
}
