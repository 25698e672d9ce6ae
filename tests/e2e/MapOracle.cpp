// Writes the map file that the editing core makes of the blank board after
// presses with the goblin at the given map points, for the end-to-end tests
// to compare with what the editor saved.
//   map_oracle OUT.bmp X Y [X Y ...]

#include "BmpCodec.h"
#include "EditorState.h"
#include "MapEditState.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc < 2 || argc % 2 != 0) {
        std::cerr << "usage: map_oracle OUT.bmp X Y [X Y ...]\n";
        return 2;
    }
    torvanel::EditorState state;
    state.start();  // the goblin, as at start-up
    torvanel::MapEditState map;
    for (int i = 2; i + 1 < argc; i += 2)
        map.ApplyPress(state, std::atoi(argv[i]), std::atoi(argv[i + 1]));
    const std::vector<std::uint8_t> bytes = torvanel::encodeBmp(map.map.content());
    std::ofstream(argv[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return 0;
}
