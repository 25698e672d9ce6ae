#include "PaletteEntries.h"

#include "PaletteGroups.h"

#include <algorithm>
#include <array>

namespace torvanel {

namespace {

using enum PlacementMode;

constexpr auto kEntries = std::to_array<PaletteEntry>({
    {"Türen und Geheimtüren", {"Image19", 46, 16, 18, 38, false, ""}, "TUER1", LeftEdge},
    {"Türen und Geheimtüren", {"Image20", 120, 16, 30, 30, false, ""}, "GTO", Stamp},
    {"Türen und Geheimtüren", {"Image21", 176, 16, 30, 30, false, ""}, "GTR", Stamp},
    {"Türen und Geheimtüren", {"Image18", 37, 64, 38, 18, false, ""}, "TUER2", TopEdge},
    {"Türen und Geheimtüren", {"Image22", 120, 56, 30, 30, false, ""}, "GTU", Stamp},
    {"Türen und Geheimtüren", {"Image23", 176, 56, 30, 30, false, ""}, "GTL", Stamp},

    {"Fallen und Blockierungen", {"Image12", 32, 24, 30, 30, false, "Fallgrube"}, "FALLGRUBE", Stamp},
    {"Fallen und Blockierungen", {"Image15", 75, 24, 30, 30, false, "Speerfalle"}, "SPEER", Stamp},
    {"Fallen und Blockierungen", {"Image16", 128, 24, 30, 30, false, "Schlagfalle"}, "SCHLAGFALLE", Stamp},
    {"Fallen und Blockierungen", {"Image17", 155, 24, 30, 30, false, ""}, "PFEIL", Stamp},
    {"Fallen und Blockierungen", {"Image28", 192, 28, 30, 62, false, ""}, "BLOCK22", Stamp},
    {"Fallen und Blockierungen", {"Image27", 40, 64, 62, 30, false, ""}, "BLOCK21", Stamp},
    {"Fallen und Blockierungen", {"Image26", 136, 64, 30, 30, false, ""}, "BLOCK", Stamp},

    {"Treppenstufen", {"Image24", 8, 24, 49, 49, true, ""}, "STAIR1", Stamp},
    {"Treppenstufen", {"Image29", 64, 24, 49, 49, true, ""}, "STAIR2", Stamp},
    {"Treppenstufen", {"Image31", 128, 24, 49, 49, true, ""}, "STAIR4", Stamp},
    {"Treppenstufen", {"Image30", 184, 24, 49, 49, true, ""}, "STAIR3", Stamp},

    {"Bemerkungen", {"Image32", 24, 24, 30, 30, false, ""}, "AB", Stamp},
    {"Bemerkungen", {"Image33", 64, 24, 30, 30, false, ""}, "BB", Stamp},
    {"Bemerkungen", {"Image34", 104, 24, 30, 30, false, ""}, "CB", Stamp},
    {"Bemerkungen", {"Image35", 144, 24, 30, 30, false, ""}, "DB", Stamp},
    {"Bemerkungen", {"Image36", 184, 24, 30, 30, false, ""}, "XB", Stamp},
    {"Bemerkungen", {"Image76", 24, 64, 30, 30, false, ""}, "Z2", Stamp},
    {"Bemerkungen", {"Image77", 64, 64, 30, 30, false, ""}, "Z3", Stamp},
    {"Bemerkungen", {"Image78", 104, 64, 30, 30, false, ""}, "Z11", Stamp},
    {"Bemerkungen", {"Image79", 144, 64, 30, 30, false, ""}, "Z5", Stamp},
    {"Bemerkungen", {"Image81", 184, 64, 30, 30, false, ""}, "Z6", Stamp},
    {"Bemerkungen", {"Image80", 24, 104, 30, 30, false, ""}, "Z7", Stamp},
    {"Bemerkungen", {"Image83", 64, 104, 30, 30, false, ""}, "Z8", Stamp},
    {"Bemerkungen", {"Image82", 104, 104, 30, 30, false, ""}, "Z9", Stamp},
    {"Bemerkungen", {"Image84", 144, 104, 30, 30, false, ""}, "Z10", Stamp},
    {"Bemerkungen", {"Image85", 184, 104, 30, 30, false, ""}, "Z4", Stamp},

    {"Eingänge/Ausgänge", {"Image10", 24, 24, 35, 30, false, ""}, "ENTERL", LeftOverhang},
    {"Eingänge/Ausgänge", {"Image57", 80, 24, 35, 30, false, ""}, "ENTERR", LeftEdge},
    {"Eingänge/Ausgänge", {"Image58", 136, 22, 30, 35, false, ""}, "ENTERO", TopOverhang},
    {"Eingänge/Ausgänge", {"Image59", 184, 22, 30, 35, false, ""}, "ENTERU", TopEdge},
    {"Eingänge/Ausgänge", {"Image60", 24, 64, 35, 30, false, ""}, "EXITL", LeftOverhang},
    {"Eingänge/Ausgänge", {"Image61", 80, 64, 35, 30, false, ""}, "EXITR", LeftEdge},
    {"Eingänge/Ausgänge", {"Image62", 136, 62, 30, 35, false, ""}, "EXITO", TopOverhang},
    {"Eingänge/Ausgänge", {"Image63", 184, 62, 30, 35, false, ""}, "EXITU", TopEdge},

    {"Zarnobrek", {"Image72", 16, 16, 30, 94, false, ""}, "SCHMIEDE2", Stamp},
    {"Zarnobrek", {"Image73", 48, 16, 94, 30, false, ""}, "SCHMIEDE1", Stamp},
    {"Zarnobrek", {"Image66", 168, 16, 30, 30, false, ""}, "KLAPPEU", Stamp},
    {"Zarnobrek", {"Image64", 80, 64, 30, 30, false, ""}, "KLAPPEO", Stamp},
    {"Zarnobrek", {"Image65", 136, 64, 30, 30, false, ""}, "KLAPPER", Stamp},
    {"Zarnobrek", {"Image67", 200, 64, 30, 30, false, ""}, "KLAPPEL", Stamp},

    {"Velthauer", {"Image68", 16, 24, 30, 62, false, ""}, "RIP1", Stamp},
    {"Velthauer", {"Image69", 64, 24, 30, 62, false, ""}, "RIP3", Stamp},
    {"Velthauer", {"Image70", 112, 24, 62, 30, false, ""}, "RIP2", Stamp},
    {"Velthauer", {"Image74", 206, 24, 18, 30, false, ""}, "DOORO1", LeftEdge},
    {"Velthauer", {"Image71", 112, 64, 62, 30, false, ""}, "RIP4", Stamp},
    {"Velthauer", {"Image75", 197, 72, 30, 18, false, ""}, "DOORO2", TopEdge},
    {"Velthauer", {"Image86", 24, 96, 30, 30, false, ""}, "PO", Stamp},
    {"Velthauer", {"Image88", 80, 104, 30, 30, false, ""}, "PU", Stamp},
    {"Velthauer", {"Image89", 136, 106, 30, 30, false, ""}, "PL", Stamp},
    {"Velthauer", {"Image87", 192, 104, 30, 30, false, ""}, "PR", Stamp},

    {"Sildravik", {"Image44", 24, 27, 30, 30, false, "Feuerbrunst-Falle"}, "BRUNST", Stamp},
    {"Sildravik", {"Image45", 80, 27, 30, 30, false, "Orkan-Falle"}, "LUFT", Stamp},
    {"Sildravik", {"Image46", 144, 27, 30, 30, false, "Teleporter-Falle"}, "TA", Stamp},
    {"Sildravik", {"Image47", 184, 27, 30, 30, false, "Teleporter-Falle"}, "TB", Stamp},

    {"Tamberlux", {"Image39", 32, 24, 30, 30, false, "Fallbeil"}, "FALLBH", Stamp},
    {"Tamberlux", {"Image40", 72, 24, 30, 30, false, "Fallbeil"}, "FALLBV", Stamp},
    {"Tamberlux", {"Image41", 136, 24, 30, 30, false, ""}, "FALLBH2", Stamp},
    {"Tamberlux", {"Image42", 184, 24, 30, 30, false, ""}, "FALLBV2", Stamp},
    {"Tamberlux", {"Image43", 48, 72, 30, 30, false, "Gruft der Finsternis"}, "GRUFT", Stamp},
    {"Tamberlux", {"Image37", 132, 78, 38, 18, true, ""}, "STEIN2", TopEdge},
    {"Tamberlux", {"Image38", 192, 68, 18, 38, true, ""}, "STEIN1", LeftEdge},
    {"Tamberlux", {"Image25", 24, 136, 89, 65, true, ""}, "CHAOS", Stamp},
    {"Tamberlux", {"Image48", 128, 136, 89, 65, true, ""}, "OUTLAND", Stamp},
    {"Tamberlux", {"Image49", 24, 232, 57, 73, true, ""}, "SCHLUCHT", Stamp},
    {"Tamberlux", {"Image51", 96, 244, 49, 53, true, ""}, "TEPPICH", Stamp},
    {"Tamberlux", {"Image52", 168, 244, 49, 53, true, ""}, "DEKO2", Stamp},
    {"Tamberlux", {"Image50", 24, 336, 57, 73, true, ""}, "DEKO1", Stamp},
    {"Tamberlux", {"Image53", 104, 328, 30, 30, false, "Ogre Krieger"}, "OGRE", Stamp},
    {"Tamberlux", {"Image54", 176, 328, 30, 30, false, "Ogre Offizier"}, "OFF", Stamp},
    {"Tamberlux", {"Image55", 104, 376, 30, 30, false, "Ogre Oberbefehlshaber"}, "OB", Stamp},
    {"Tamberlux", {"Image56", 176, 376, 30, 30, false, "Ogre Herrscher"}, "HE", Stamp},
});

// A slip in the transcription shows up at build time.
static_assert(kEntries.size() == 77);
static_assert(std::ranges::all_of(kEntries, [](const PaletteEntry& entry) {
    return std::ranges::any_of(kPaletteGroups, [&](const PaletteGroup& g) { return g.caption == entry.group; });
}));

}  // namespace

std::span<const PaletteEntry> paletteEntries() { return kEntries; }

}  // namespace torvanel
