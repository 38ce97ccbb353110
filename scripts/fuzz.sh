#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default) from the seeds under fuzz/seeds/. A crash leaves its input
# in build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARMIKON_FUZZ=ON -DBUILD_TESTING=OFF \
  -DVARMIKON_WERROR="${VARMIKON_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target typed_number_fuzz field_reader_fuzz whole_run_fuzz \
  report_check_fuzz

mkdir -p build-fuzz/findings
for target in typed_number_fuzz field_reader_fuzz whole_run_fuzz report_check_fuzz; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  build-fuzz/$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "$corpus" "fuzz/seeds/$target" \
    2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
done
