#!/usr/bin/env bash
# Builds the suite and runs every test through CTest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh"
build=${SUITE_BUILD_DIR:-$here/build}
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${SUITE_JOBS:-$(nproc)}" "$@"
