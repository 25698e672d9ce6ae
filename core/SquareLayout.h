#pragma once

#include <optional>
#include <string_view>

namespace torvanel {

// The tile letter of every square of the blank board, row 0 first: entry
// r x 26 + c names the tile of column c, row r.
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
    if (column < 0 || column >= 26 || row < 0 || row >= 19)
        return std::nullopt;
    return SquareLayout[static_cast<std::size_t>(row * 26 + column)];
}

}  // namespace torvanel
