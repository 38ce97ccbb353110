#!/usr/bin/env bash
# Builds the program and runs every test twice: a Debug build (build-debug/) and one under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/), the workflow presets
# debug and sanitize of CMakePresets.json; build/ is left alone. VARMIKON_WERROR=ON (as in
# CI) makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
. scripts/parallel.sh

cmake --workflow --preset debug
cmake --workflow --preset sanitize
