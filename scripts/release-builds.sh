#!/usr/bin/env bash
# The builds users and packagers make, besides the Debug and sanitizer builds of test.sh:
# Release and RelWithDebInfo with GCC and Release with clang, every target, warnings as
# errors, with the whole suite run once on the GCC Release build; then the program alone,
# configured without the tests on a machine where GoogleTest is not found, built and
# installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh
jobs=$(nproc)

# build folder, C++ compiler, build type
configure_and_build() {
  cmake -S . -B "$1" -DCMAKE_CXX_COMPILER="$2" -DCMAKE_BUILD_TYPE="$3" -DBUILD_TESTING=ON \
    -DVARMIKON_WERROR=ON >/dev/null
  cmake --build "$1" -j "$jobs"
}

configure_and_build build-release g++ Release
ctest --test-dir build-release --output-on-failure -j "$jobs"
configure_and_build build-relwithdebinfo g++ RelWithDebInfo
configure_and_build build-clang-release clang++ Release

# Without GoogleTest: BUILD_TESTING off, and any GoogleTest there is hidden from the lookup.
rm -rf build-program-only
cmake -S . -B build-program-only -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DVARMIKON_WERROR=ON >/dev/null
cmake --build build-program-only -j "$jobs"
cmake --install build-program-only --prefix build-program-only/installed >/dev/null
test -x build-program-only/installed/bin/varmikon
test -f build-program-only/installed/share/varmikon/BASE1
echo "program-only build: configured without GoogleTest, built and installed"
