#!/usr/bin/env bash
# Measures the web edition in headless chromium: the size of the single file, the time to the
# title screen, the time of the Moscow example typed key by key (medians over RUNS runs,
# 10 by default) and the replay of two large answer files and their halves (medians over
# REPLAY_RUNS, 3 by default); the teachers' page: the size of its single file, the time to its
# check ready and 300 reports judged, beside the native varmikon-check of
# VARMIKON_NATIVE_BUILD (the Release build of the preset release unless named). With --figures
# it prints `NAME VALUE` lines for scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh
if [ -z "${VARMIKON_NATIVE_BUILD:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target varmikon varmikon-check >/dev/null
  export VARMIKON_NATIVE_BUILD=build-release
fi
scripts/web.sh >/dev/null
node web/bench.js "$@"
