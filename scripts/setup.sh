#!/usr/bin/env bash
# Installs what building and running the program needs, where it is missing: a C++20
# compiler, CMake and make (Debian packages). The tests need more: scripts/setup-tests.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v make >/dev/null || need+=(make)
command -v g++ >/dev/null || need+=(g++)
scripts/install-packages.sh "${need[@]}"
