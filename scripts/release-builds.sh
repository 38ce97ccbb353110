#!/usr/bin/env bash
# The builds users and packagers make, besides the Debug and sanitizer builds of test.sh:
# Release and RelWithDebInfo with GCC and Release with clang, every target, warnings as
# errors, with the whole suite run once on the GCC Release build; then the program alone,
# configured without the tests on a machine where GoogleTest is not found, built and
# installed. Each is a workflow preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
. scripts/parallel.sh
export VARMIKON_WERROR=ON

cmake --workflow --preset release
cmake --workflow --preset relwithdebinfo
cmake --workflow --preset clang-release

# Without GoogleTest: BUILD_TESTING off, and any GoogleTest there is hidden from the lookup.
rm -rf build-program-only
cmake --workflow --preset program-only
cmake --install build-program-only --prefix build-program-only/installed >/dev/null
test -x build-program-only/installed/bin/varmikon
test -f build-program-only/installed/share/varmikon/BASE1
echo "program-only build: configured without GoogleTest, built and installed"
