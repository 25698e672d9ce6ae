#!/usr/bin/env bash
# Installs what is missing, builds with tests and runs them all: once as
# built for use, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and last checks the Debian package.
# With --quick only the format check, the build for use and its tests but the
# end-to-end and soak tests: the short loop while changing the code.
set -euo pipefail
cd "$(dirname "$0")"
case "${1-}" in
    '' | --quick) ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
source tools/setup/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

# Every C++ file as .clang-format lays it out; a difference fails the run.
tools/format/check.sh

# The built-in pictures against artwork/catalogue.txt: sizes, the five colours,
# key blue, turned views that are exact turns, no two drawn alike.
python3 tools/artwork/build.py --check

cmake --preset test > /dev/null
cmake --build --preset test
if [ "${1-}" = --quick ]; then
    ctest --preset quick
    exit 0
fi
ctest --preset test

# The second pass: everything again, the windows (offscreen) and the editor of
# the end-to-end tests included. Leaks that libraries outside the program keep
# for the life of the process are listed, each with its reason, in lsan.supp,
# which the preset passes.
cmake --preset sanitize > /dev/null
cmake --build --preset sanitize
ctest --preset sanitize

# The Debian package, made in a Release build folder of its own and checked
# unpacked; nothing is installed. The screens it starts the program on were
# installed above, so every window-system mode is checked.
packaging/test_package.sh --every-mode
