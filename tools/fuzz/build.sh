#!/usr/bin/env bash
# Builds the bitmap reader fuzzer with clang's libFuzzer and the address and
# undefined-behaviour sanitizers into build/fuzz/ of the project's root, or
# into FUZZ_OUT when that is set. The codec sources are compiled directly:
# no CMake, no Qt.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${FUZZ_OUT:-$root/build/fuzz}"
mkdir -p "$out"
"${CXX:-clang++-14}" -std=c++20 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/core" \
    "$root/tools/fuzz/FuzzBmpReader.cpp" \
    "$root/core/BmpCodec.cpp" "$root/core/Bitmap.cpp" "$root/core/EditorError.cpp" \
    -o "$out/fuzz_bmp_reader"
echo "built $out/fuzz_bmp_reader"
