#!/usr/bin/env bash
# Measures the web edition in headless chromium: the size of the single file, the time to the
# title screen and the time of the Moscow example typed key by key (medians over RUNS runs,
# 10 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh >/dev/null
node web/bench.js
