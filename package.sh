#!/usr/bin/env bash
# Installs what is missing, builds the editor in Release and makes its Debian
# package, build/package/torvanel-edit_<version>_<arch>.deb. Arguments go to
# cmake when it sets up the build folder.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}"
cmake --preset package "$@" > /dev/null
cmake --build --preset package
