#!/usr/bin/env bash
# Builds the bitmap reader's fuzz targets with clang's libFuzzer and the
# address and undefined-behaviour sanitizers into build/fuzz/ of the
# project's root, or into FUZZ_OUT when that is set: fuzz_bmp_reader over the
# reader from memory, fuzz_bmp_stream_reader over the reader from a stream.
# The codec sources are compiled directly: no CMake, no Qt.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${FUZZ_OUT:-$root/build/fuzz}"
mkdir -p "$out"
build() {
    "${CXX:-clang++-19}" -std=c++20 -g -O1 -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$root/core" -I"$root/tools/fuzz" \
        "$root/tools/fuzz/$1" \
        "$root/core/BmpCodec.cpp" "$root/core/Bitmap.cpp" "$root/core/EditorError.cpp" "$root/core/RunLength.cpp" \
        -o "$out/$2"
    echo "built $out/$2"
}
build FuzzBmpReader.cpp fuzz_bmp_reader
build FuzzBmpStreamReader.cpp fuzz_bmp_stream_reader
