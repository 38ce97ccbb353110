#!/usr/bin/env bash
# Installs what the web edition and its browser tests need besides the build, where it is
# missing: Emscripten and node for the build, chromium and the node packages of the browser
# tests (puppeteer-core, which drives that chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

need=()
command -v emcc >/dev/null || need+=(emscripten)
command -v chromium >/dev/null || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
scripts/install-packages.sh "${need[@]}"
[ -d web/node_modules/puppeteer-core ] || (cd web && npm ci --no-audit --no-fund --silent)
