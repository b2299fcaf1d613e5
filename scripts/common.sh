# Shared by the scripts beside it: finding the project, installing packages, building.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "tarnvale: $*" >&2
    exit 1
}

# step WHAT COMMAND...: runs the command with its output in a log, which is named if it fails.
step() {
    local what=$1 log=build/last-step.log
    shift
    echo "$what..."
    mkdir -p build
    "$@" >"$log" 2>&1 && return
    [[ -z ${CI:-} ]] || tail -n 100 "$log" >&2
    fail "$what failed: $(grep -m1 -iE '^E: |error[: ]' "$log" || tail -n 1 "$log") (the whole output is in $log)"
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "packages can only be installed on Debian; install those in scripts/packages.txt and use the CMake presets"
    local package missing=() as_root=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null && sudo -v || fail "install these packages as root, then run again: ${missing[*]}"
        as_root=(sudo)
    fi
    step "Reading the package lists" "${as_root[@]}" apt-get update
    step "Installing ${#missing[@]} packages" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || step "Configuring the $preset build" cmake --preset "$preset"
    step "Building and baking the $preset build (some minutes the first time)" cmake --build --preset "$preset" "$@"
}
