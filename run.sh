#!/usr/bin/env bash
# Installs what is missing, builds the editor in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake --preset release > /dev/null
cmake --build --preset release
exec build/release/frame/torvanel-edit "$@"
