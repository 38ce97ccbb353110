#!/usr/bin/env bash
# The web edition in headless chromium: builds it and the native program and check the pages
# are compared with (the Debug build of the preset debug), then runs the browser tests of
# the program's page and of the teachers' page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
scripts/setup-web.sh
. scripts/parallel.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target varmikon varmikon-check varmikon_screen_dump
scripts/web.sh
VARMIKON_NATIVE_BUILD=build-debug node --test web/test/web_edition.test.js web/test/teacher_page.test.js
