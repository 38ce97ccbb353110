#!/usr/bin/env bash
# Measures the program: the Google Benchmark suite (the whole road in-process, the F and I
# renderings of a million values, the loading of the three files, the bytes the full-screen
# back end sends, a thousand reports checked in-process, the varmikon-check command on 1000
# and on 10,000 reports and on a class of 200 answer files, each with its CPU and peak memory
# as GNU time counts them), then the whole process on piped answers: mean wall time over
# RUNS runs (200 by default) and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
. scripts/parallel.sh
runs=${RUNS:-200}

cmake --preset bench >/dev/null
cmake --build --preset bench --target varmikon_bench varmikon >/dev/null
build-bench/varmikon_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/BASE* "$work"/
program=$(pwd)/build-bench/varmikon
answers=$(pwd)/bench/road-answers.txt
cd "$work"
"$program" < "$answers" > /dev/null  # once to warm the caches
start=$(date +%s%N)
for _ in $(seq "$runs"); do "$program" < "$answers" > /dev/null; done
end=$(date +%s%N)
echo "piped run: $(( (end - start) / runs / 1000 )) us wall on average over $runs runs"
/usr/bin/time -v "$program" < "$answers" 2> time.txt > /dev/null
echo "piped run: peak memory $(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt) kB"
