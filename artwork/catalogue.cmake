# Writes the C++ header OUTPUT from the table file CATALOGUE (artwork/catalogue.txt):
# the constexpr array kPieces, one Piece per row, in the file's order. A row
# that does not read stops the configuration.
function(torvanel_write_piece_table CATALOGUE OUTPUT)
    set(keys_no None)
    set(keys_yes Some)
    set(keys_corner BottomLeft)
    set(kinds_artwork Artwork)
    set(kinds_key-transparent ArtworkKeyTransparent)
    set(kinds_blue-as-white ArtworkBlueAsWhite)
    set(kinds_drawn OwnDrawing)
    file(STRINGS "${CATALOGUE}" lines ENCODING UTF-8)
    set(rows "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(#| *$)")
            continue()
        endif()
        string(REGEX MATCHALL "[^ ]+" fields "${line}")
        list(LENGTH fields count)
        if(count LESS 6)
            message(FATAL_ERROR "${CATALOGUE}: a row has six columns:\n${line}")
        endif()
        list(GET fields 0 name)
        list(GET fields 1 size)
        list(GET fields 2 key)
        list(GET fields 3 turned)
        list(GET fields 4 thumbnail)
        if(NOT name MATCHES "^[A-Z0-9]+$")
            message(FATAL_ERROR "${CATALOGUE}: a name is upper-case letters and digits:\n${line}")
        endif()
        if(NOT size MATCHES "^([1-9][0-9]*)x([1-9][0-9]*)$")
            message(FATAL_ERROR "${CATALOGUE}: a size is WIDTHxHEIGHT:\n${line}")
        endif()
        set(picture_size "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}")
        if(NOT DEFINED keys_${key})
            message(FATAL_ERROR "${CATALOGUE}: the key is no, yes or corner:\n${line}")
        endif()
        if(turned STREQUAL "-")
            set(turned "\"\", 0")
        elseif(turned MATCHES "^([A-Z0-9]+)\\+([1-3])$")
            set(turned "\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}")
        else()
            message(FATAL_ERROR "${CATALOGUE}: turned is - or SOURCE+N, N from 1 to 3:\n${line}")
        endif()
        # A thumbnail has the picture's size unless it is drawn to one of its own.
        if(thumbnail STREQUAL "-")
            set(thumbnail "std::nullopt")
        elseif(thumbnail MATCHES "^(artwork|key-transparent|blue-as-white|drawn)$")
            set(thumbnail "Thumbnail{ThumbnailKind::${kinds_${thumbnail}}, ${picture_size}}")
        elseif(thumbnail MATCHES "^drawn:([1-9][0-9]*)x([1-9][0-9]*)$")
            set(thumbnail "Thumbnail{ThumbnailKind::OwnDrawing, ${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}}")
        else()
            message(FATAL_ERROR "${CATALOGUE}: the thumbnail is -, artwork, key-transparent, "
                                "blue-as-white, drawn or drawn:WxH:\n${line}")
        endif()
        string(APPEND rows "    {\"${name}\", ${picture_size}, KeyBlue::${keys_${key}}, ${turned}, ${thumbnail}},\n")
    endforeach()
    file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT
"// Written from artwork/catalogue.txt when the build is configured.
#pragma once

#include \"Piece.h\"

#include <array>

namespace torvanel::artwork {

inline constexpr auto kPieces = std::to_array<Piece>({
@rows@});

}  // namespace torvanel::artwork
")
endfunction()
