#!/usr/bin/env bash
# Installs what is missing, builds with tests and runs them all: once as
# built for use, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and last checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

# Every C++ file as .clang-format lays it out; a difference fails the run.
tools/format/check.sh

# The built-in pictures against artwork/catalogue.txt: sizes, the five colours,
# key blue, turned views that are exact turns, no two drawn alike.
python3 tools/artwork/build.py --check

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANEL_WERROR=ON > /dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j2

# The second pass: everything again, the windows (offscreen) and the editor of
# the end-to-end tests included. Leaks that libraries outside the program keep
# for the life of the process are listed, each with its reason, in lsan.supp.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVANEL_WERROR=ON \
      -DTORVANEL_SANITIZE=ON -DTORVANEL_GUI=ON > /dev/null
cmake --build build/sanitize
LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j2

# The Debian package, made in a Release build folder of its own and checked
# unpacked; nothing is installed.
packaging/test_package.sh
