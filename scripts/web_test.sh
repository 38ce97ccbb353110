#!/usr/bin/env bash
# The web edition in headless chromium: builds it and the native program the pages are
# compared with, then runs the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
scripts/setup-web.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
  -DVARMIKON_WERROR="${VARMIKON_WERROR:-OFF}" >/dev/null
cmake --build build -j 8 --target varmikon varmikon_screen_dump
scripts/web.sh
node --test web/test/web_edition.test.js
