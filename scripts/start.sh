#!/usr/bin/env bash
# Builds the programs of the suite (not the tests and benchmarks) and starts
# the launcher vux; until the launcher is built, the first program of the suite
# that has been built. Arguments go to the program started.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh" programs
. "$here/scripts/folder.sh"
for program in vux kolv dorvan wolb zurivov; do
  if [ -x "$build/bin/$program" ]; then
    [ "$program" = vux ] || echo "The launcher vux is not built yet; starting $program instead."
    cd "$build/bin"
    exec "./$program" "$@"
  fi
done
echo "No program of the suite is built yet."
exit 1
