#!/usr/bin/env bash
# Builds the suite and starts it: the launcher when it exists, otherwise the
# first program of the suite that has been built.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh"
build=${SUITE_BUILD_DIR:-$here/build}
for program in vux kolv dorvan wolb zurivov; do
  if [ -x "$build/bin/$program" ]; then
    [ "$program" = vux ] || echo "The launcher vux is not built yet; starting $program instead."
    cd "$build/bin"
    exec "./$program" "$@"
  fi
done
echo "Built the suite foundation and its tests. No program of the suite exists yet:"
echo "the launcher (vux) will start from this command once it is built."
