#!/usr/bin/env bash
# Configures and builds the suite with Ninja into the folder of the build type
# (scripts/folder.sh: build/ for Release); arguments are the targets to build,
# everything when none is given.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
. "$here/scripts/folder.sh"
jobs=${SUITE_JOBS:-$(nproc)}

# An existing folder of the same type is not configured again: the build itself
# re-runs CMake when a CMakeLists.txt changed, and a new configuration would
# only cost time.
cached=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build/build.ninja" ] || [ "$cached" != "$type" ]; then
  options=(-DCMAKE_BUILD_TYPE="$type")
  if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S "$here" -B "$build" -G Ninja "${options[@]}" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${targets[@]}"
