# shellcheck shell=bash
# What the scripts share. Sourcing this file makes the project's root the working folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those packages of the given jobs in packages.txt that are missing.
install_packages() {
    local job packages package missing=()
    while read -r job packages; do
        [[ -n $job && " $* " == *" $job "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done <scripts/packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get -q update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -q -y -o DPkg::Lock::Timeout=600 --no-install-recommends install "${missing[@]}"
}

# Builds the given targets in build/.
build() {
    [[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
    cmake --build build --target "$@"
}
