#!/usr/bin/env bash
# Installs what is missing, builds the editor in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANEL_TESTS=OFF > /dev/null
cmake --build build/release
exec build/release/frame/torvanel-edit "$@"
