#!/usr/bin/env bash
# Fails when a C++ file differs from the project's .clang-format, and says
# how to mend it. The layout is clang-format 19's: its layout of the same
# options differs from one major version to the next, and 19 is the one that
# Debian 12 and 13 both carry, so the check means the same on both.
set -euo pipefail
cd "$(dirname "$0")/../.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run --Werror 2> "$log"; then
    grep -E '(warning|error):' "$log" | cut -d: -f1 | sort -u | sed 's/^/  differs: /' >&2
    echo "Formatting differs from .clang-format. Fix it with:" >&2
    echo "  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 -i" >&2
    exit 1
fi
