#pragma once

#include "BoardGeometry.h"

#include <optional>
#include <string_view>

namespace torvanel {

// The tile letter of every square of the blank board, row 0 first: entry
// r x kColumns + c names the tile of column c, row r.
inline constexpr std::string_view SquareLayout = "KJJJJJJJJJJJVWJJJJJJJJJJJL"
                                                 "IFBBEFBBEFBECDFBEFBBEFBBEI"
                                                 "ICSSDCSSDCSDCDCSDCSSDCSSDI"
                                                 "IHAAGHAAGCSDCDCSDCSSDCSSDI"
                                                 "IFBBEFBBECSDCDCSDHAAGHAAGI"
                                                 "ICSSDCSSDHAGCDHAGFBBEFBBEI"
                                                 "ICSSDCSSDKJJXYJJLCSSDCSSDI"
                                                 "ICSSDCSSDIFBBBBEICSSDCSSDI"
                                                 "IHAAGHAAGICSSSSDIHAAGHAAGI"
                                                 "UJJJJJJJJTCSSSSDUJJJJJJJJT"
                                                 "IFBBEFEFEICSSSSDIFBBEFBBEI"
                                                 "ICSSDCDCDIHAAAAGICSSDCSSDI"
                                                 "ICSSDHGHGHJJVWJJNHQSDCSSDI"
                                                 "IHAAGFBBEFBECDFBBEHAGHAAGI"
                                                 "IFBBECSSDCSDCDCSSDFBEFBBEI"
                                                 "ICSSDCSSDCSDCDCSSDCSDCSSDI"
                                                 "ICSSDCSSDCSDCDCSSDCSDCSSDI"
                                                 "IHAAGHAAGHAGCDHAAGHAGHAAGI"
                                                 "MJJJJJJJJJJJXYJJJJJJJJJJJN";

// The tile letter of a square, or nothing for a square outside the board.
constexpr std::optional<char> TileLetter(int column, int row)
{
    if (column < 0 || column >= BoardGeometry::kColumns || row < 0 || row >= BoardGeometry::kRows)
        return std::nullopt;
    return SquareLayout[static_cast<std::size_t>(row * BoardGeometry::kColumns + column)];
}

}  // namespace torvanel
