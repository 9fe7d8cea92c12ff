#!/usr/bin/env bash
# Sets everything up, builds, checks the layout of every C++ file and the
# include rules of every folder, runs clang-tidy on every source (the checks
# of .clang-tidy, scripts/check_tidy.sh), and runs every test: the core, GUI
# (offscreen) and end-to-end suites, then the core suites again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then every fuzz target for a short fixed
# number of inputs (fuzz/run.sh) under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
cmake -DZANT_SOURCE_ROOT="$PWD" -P cmake/CheckIncludes.cmake
bash scripts/check_tidy.sh

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
(cd build && ctest --output-on-failure --parallel 2 --timeout 300)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANT_GUI=OFF -DZANT_BENCH=OFF \
      -DZANT_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure --parallel 2 --timeout 300)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DZANT_FUZZ=ON -DZANT_GUI=OFF -DZANT_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"
(cd build-fuzz && ctest --output-on-failure --parallel 2 --timeout 600)
