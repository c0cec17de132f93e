#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, in three build folders:
#   build-fuzz  clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer: a short
#               bounded run of each fuzz target (fuzz/);
#   build-asan  the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer;
#   build       the ordinary build, whose full CTest run comes last.
# The first stage that fails ends the run with its CTest summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# Any sanitizer report fails its test: the build makes every finding fatal, leaks included.
# Undefined behaviour is reported with the stack that led to it.
export UBSAN_OPTIONS=print_stacktrace=1

# Seconds each fuzz target runs here; `bash scripts/test.sh` with FUZZ_SECONDS=600 fuzzes longer.
fuzz_seconds=${FUZZ_SECONDS:-20}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DENABLE_SANITIZERS=ON -DBUILD_FUZZERS=ON -DFUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build build-fuzz --target fuzzers
# The fuzz targets run side by side, so the stage takes FUZZ_SECONDS however few the cores.
ctest --test-dir build-fuzz --output-on-failure -j 3 -L fuzz

# -O1 with line tables only: the sanitizers' advice, and a third less compiling than -O2 -g.
bash scripts/build.sh build-asan -DENABLE_SANITIZERS=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"
