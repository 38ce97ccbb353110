#!/usr/bin/env bash
# Builds the program and runs every test twice: a normal build, and one under
# AddressSanitizer and UndefinedBehaviorSanitizer. VARMIKON_WERROR=ON (as in CI) makes
# warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
jobs=$(nproc)
werror=-DVARMIKON_WERROR=${VARMIKON_WERROR:-OFF}

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON "$werror" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVARMIKON_SANITIZE=ON \
  "$werror" >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
