#!/usr/bin/env bash
# Builds the web edition: build-web/site/ for any static web server, with the program's page
# and the teachers' page (teacher.html), and build-web/varmikon.html and
# build-web/varmikon-teacher.html, the same pages each in one file with its data files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-web.sh
# Debian's emscripten finds its JavaScript helpers only among Debian's node modules, which
# another node on PATH does not search.
if [ -d /usr/share/nodejs ]; then export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}; fi

. scripts/parallel.sh
# The preset web takes Emscripten's CMake toolchain from where emcc is installed.
emscripten=$(dirname "$(readlink -f "$(command -v emcc)")")
export VARMIKON_EMSCRIPTEN_TOOLCHAIN=$emscripten/cmake/Modules/Platform/Emscripten.cmake
cmake --preset web >/dev/null
cmake --build --preset web

rm -rf build-web/site
mkdir -p build-web/site
cp web/index.html web/*.css build-web/cmake/varmikon.js build-web/site/
cp web/key_queue.js web/grid.js web/surface_plot.js web/page.js build-web/site/
cp web/teacher.html web/teacher.js web/handed_names.js build-web/cmake/varmikon-check.js build-web/site/
node web/single_file.js build-web/site build-web/varmikon.html
node web/single_file.js build-web/site build-web/varmikon-teacher.html teacher.html
echo "web edition: build-web/site/ and build-web/varmikon.html ($(stat -c %s build-web/varmikon.html) bytes)"
echo "teachers' page: build-web/site/teacher.html and build-web/varmikon-teacher.html ($(stat -c %s build-web/varmikon-teacher.html) bytes)"
