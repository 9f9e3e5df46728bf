# Shared by the scripts in this folder (sourced, not run): the repository root, the compiler
# cache, the number of parallel jobs, package set-up and configuring a preset.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The compiler cache lives inside the repository (git ignores .cache/) unless one is chosen.
export CCACHE_DIR="${CCACHE_DIR:-$root/.cache/ccache}"

# One job a core; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL narrow it.
jobs="$(nproc 2>/dev/null || echo 2)"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$jobs}"

# Installs whatever the package list names and this machine lacks.
Setup() {
    "$root/scripts/setup"
}

# Configures a preset the first time and again when the presets changed; otherwise brings its
# build.ninja up to date, which re-runs CMake only when a CMakeLists.txt changed.
Configure() {
    local preset="$1" dir="$root/build/$1"
    if [[ ! -f "$dir/build.ninja" || "$root/CMakePresets.json" -nt "$dir/CMakeCache.txt" ]]; then
        (cd "$root" && cmake --preset "$preset" >/dev/null)
    else
        ninja -C "$dir" build.ninja >/dev/null
    fi
}

# Prints those of the named targets that the preset's build defines (the presets use Ninja).
ExistingTargets() {
    local dir="$root/build/$1"
    shift
    local target
    for target in "$@"; do
        ninja -C "$dir" -t query "$target" >/dev/null 2>&1 && echo "$target"
    done
    return 0
}

# Builds the named targets of a preset, or everything when none are named.
Build() {
    local preset="$1"
    shift
    local targets=()
    [[ $# -gt 0 ]] && targets=(--target "$@")
    (cd "$root" && cmake --build --preset "$preset" "${targets[@]}")
}
