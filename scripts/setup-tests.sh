#!/usr/bin/env bash
# Installs what the tests, the fuzzing and the benchmarks need besides the build, where it
# is missing (Debian packages): GoogleTest, tmux for the full-screen tests, groff for the
# manual page, dpkg-dev for the Debian package, clang with its fuzzer runtime, Google
# Benchmark, clang-format for the format check of a change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

need=()
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
command -v tmux >/dev/null || need+=(tmux)
command -v groff >/dev/null || need+=(groff-base)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v clang++ >/dev/null || need+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
  need+=(libclang-rt-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
command -v clang-format-diff >/dev/null || need+=(clang-format)
scripts/install-packages.sh "${need[@]}"
