#!/usr/bin/env bash
# Measures the web edition in headless chromium: the size of the single file, the time to the
# title screen, the time of the Moscow example typed key by key (medians over RUNS runs,
# 10 by default) and the replay of two large answer files and their halves (medians over
# REPLAY_RUNS, 3 by default). With --figures it prints `NAME VALUE` lines for scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh >/dev/null
node web/bench.js "$@"
