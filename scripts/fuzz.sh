#!/usr/bin/env bash
# Builds every libFuzzer target of tests/fuzz/ (its subfolders included) with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, and
# runs each for a short while (SUITE_FUZZ_SECONDS, 30 by default) from its seeds:
# tests/fuzz/corpus/<target>/, plus the reader's own test files for the section
# and RTF targets. Inputs that crash are left in build-fuzz/ as crash-* (the
# targets work in a scratch folder of their own, removed when they end, hence the
# absolute paths); keep each as a named regression test beside the reader's tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh" clang libclang-rt-14-dev
build=$here/build-fuzz
jobs=${SUITE_JOBS:-$(nproc)}
seconds=${SUITE_FUZZ_SECONDS:-30}
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz
# Seeds kept beside a reader's tests rather than in tests/fuzz/corpus.
seeds_of() {
  case "$1" in
    Zurivov*_fuzz) echo "$here/tests/sections/data" "$here/tests/sections/data/conteggi" ;;
    RtfReader_fuzz) echo "$here/tests/fuzz/foundation_gui/corpus" ;;
  esac
}
status=0
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "$here/tests/fuzz/corpus/$name" ] && seeds+=("$here/tests/fuzz/corpus/$name")
  for d in $(seeds_of "$name"); do seeds+=("$d"); done
  echo "== $name ($seconds s)"
  # The readers keep their results in long-lived settings, so the allocation
  # count differs from run to run and a leak scan would follow every input, ten
  # times the cost of the input itself; ownership here is RAII throughout.
  (cd "$build" && QT_QPA_PLATFORM=offscreen "$target" "$corpus" "${seeds[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 \
      -artifact_prefix="$build/" \
      -print_final_stats=1) || status=1
done
exit $status
