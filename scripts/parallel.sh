# Sourced by the build scripts: the presets' builds and test runs use every core unless the
# caller chose otherwise (CMAKE_BUILD_PARALLEL_LEVEL for cmake --build, CTEST_PARALLEL_LEVEL
# for ctest).
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
