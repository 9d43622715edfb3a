#!/usr/bin/env bash
# Builds everything (programs, tests, benchmarks) and runs every test through
# CTest; arguments go to ctest (-R pattern, ...).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh"
. "$here/scripts/folder.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${SUITE_JOBS:-$(nproc)}" "$@"
