#!/usr/bin/env bash
# Configures and builds the suite with Ninja into the folder of the build type
# (scripts/folder.sh: build/ for Release); arguments are the targets to build,
# everything when none is given.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
. "$here/scripts/folder.sh"
jobs=${SUITE_JOBS:-$(nproc)}

# SUITE_WARNINGS_AS_ERRORS=ON (as CI sets it) fails the build on any compiler
# warning; the folder is configured again whenever it asks otherwise than before.
werror=${SUITE_WARNINGS_AS_ERRORS:-OFF}

# An existing folder of the same type is not configured again: the build itself
# re-runs CMake when a CMakeLists.txt changed, and a new configuration would
# only cost time.
cached=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
cached_werror=$(sed -n 's/^SUITE_WARNINGS_AS_ERRORS:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build/build.ninja" ] || [ "$cached" != "$type" ] || [ "${cached_werror:-OFF}" != "$werror" ]; then
  options=(-DCMAKE_BUILD_TYPE="$type" -DSUITE_WARNINGS_AS_ERRORS="$werror")
  if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S "$here" -B "$build" -G Ninja "${options[@]}" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${targets[@]}"
