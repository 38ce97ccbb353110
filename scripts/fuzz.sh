#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the workflow preset fuzz) and runs each for a
# bounded time (FUZZ_SECONDS, 60 by default) from the seeds under fuzz/seeds/. A crash
# leaves its input in build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
. scripts/parallel.sh
seconds=${FUZZ_SECONDS:-60}

cmake --workflow --preset fuzz >/dev/null

mkdir -p build-fuzz/findings
# The build names its fuzz targets, one a line.
while read -r target; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  build-fuzz/$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "$corpus" "fuzz/seeds/$target" \
    2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
done < build-fuzz/fuzz-targets.txt
