// Writes the map file that the editing core makes of the blank board after
// the given selections and presses, for the end-to-end tests to compare with
// what the editor saved. It starts with the goblin, as the editor does.
//   map_oracle OUT.bmp STEP...
// where a step is a press "X Y", a palette choice "piece NAME MODE" (MODE
// the placement mode's number), a picture of the user's "user PATH", the
// tools "correction" and "fill", or "undo".

#include "BmpCodec.h"
#include "EditorState.h"
#include "MapEditState.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: map_oracle OUT.bmp [X Y | piece NAME MODE | user PATH | correction | fill | undo]...\n";
        return 2;
    }
    torvanel::EditorState state;
    state.start();
    torvanel::MapEditState map;
    for (int i = 2; i < argc;) {
        const std::string step = argv[i];
        if (step == "piece" && i + 2 < argc) {
            state.SelectPiece(argv[i + 1], static_cast<torvanel::PlacementMode>(std::atoi(argv[i + 2])));
            i += 3;
        } else if (step == "correction" || step == "fill" || step == "undo") {
            if (step == "correction")
                state.SelectCorrection();
            else if (step == "fill")
                state.SelectFill();
            else
                map.UndoLastEdit();
            i += 1;
        } else if (step == "user" && i + 1 < argc) {
            state.SelectUserPicture(argv[i + 1]);
            i += 2;
        } else if (i + 1 < argc) {
            map.ApplyPress(state, std::atoi(argv[i]), std::atoi(argv[i + 1]));
            i += 2;
        } else {
            std::cerr << "map_oracle: incomplete step " << step << "\n";
            return 2;
        }
    }
    const std::vector<std::uint8_t> bytes = torvanel::encodeBmp(map.map().content());
    std::ofstream(argv[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return 0;
}
