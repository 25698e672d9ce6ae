# Writes OUTPUT: a C++ source holding every artwork file under ROOT as bytes,
# keyed by its path relative to ROOT.
file(GLOB_RECURSE files RELATIVE "${ROOT}"
    "${ROOT}/pictures/*.bmp" "${ROOT}/thumbnails/*.bmp" "${ROOT}/glyphs/*.bmp"
    "${ROOT}/logo/*.bmp" "${ROOT}/cursors/*.cur" "${ROOT}/icon/*")
list(SORT files)
set(body "")
set(table "")
set(index 0)
foreach(f IN LISTS files)
    file(READ "${ROOT}/${f}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char file${index}[] = {${bytes}};\n")
    string(APPEND table "    {\"${f}\", {file${index}, sizeof file${index}}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from the files under artwork/ at build time.\n"
"#include \"EmbeddedFiles.h\"\n\n"
"namespace torvanel::artwork {\nnamespace {\n${body}}  // namespace\n\n"
"const std::vector<EmbeddedFile>& embeddedFiles()\n{\n"
"    static const std::vector<EmbeddedFile> files{\n${table}    };\n    return files;\n}\n\n"
"}  // namespace torvanel::artwork\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
