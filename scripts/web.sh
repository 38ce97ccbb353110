#!/usr/bin/env bash
# Builds the web edition: build-web/site/ for any static web server, and
# build-web/varmikon.html, the same page with the program and its data files in one file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-web.sh
# Debian's emscripten finds its JavaScript helpers only among Debian's node modules, which
# another node on PATH does not search.
if [ -d /usr/share/nodejs ]; then export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}; fi

emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release \
  -DVARMIKON_WERROR="${VARMIKON_WERROR:-OFF}" >/dev/null
cmake --build build-web/cmake -j 8

rm -rf build-web/site
mkdir -p build-web/site
cp web/index.html web/*.css build-web/cmake/varmikon.js build-web/site/
cp web/key_queue.js web/grid.js web/surface_plot.js web/page.js build-web/site/
node web/single_file.js build-web/site build-web/varmikon.html
echo "web edition: build-web/site/ and build-web/varmikon.html ($(stat -c %s build-web/varmikon.html) bytes)"
