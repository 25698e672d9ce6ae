#include "PaletteEntries.h"

#include "PaletteGroups.h"

#include <algorithm>
#include <array>

namespace torvanel {

namespace {

using enum PlacementMode;

// An entry whose picture shows the piece's thumbnail at its own size, or
// stretched into `box`.
consteval PaletteEntry entry(std::string_view group, std::string_view objectName, int x, int y,
                             std::string_view artwork, PlacementMode mode, std::string_view hint = "", Box box = {})
{
    return {group, placeShowing(artwork::pieceNamed(artwork), objectName, x, y, hint, box), artwork, mode};
}

constexpr auto kEntries = std::to_array<PaletteEntry>({
    entry("Türen und Geheimtüren", "Image19", 46, 16, "TUER1", LeftEdge),
    entry("Türen und Geheimtüren", "Image20", 120, 16, "GTO", Stamp),
    entry("Türen und Geheimtüren", "Image21", 176, 16, "GTR", Stamp),
    entry("Türen und Geheimtüren", "Image18", 37, 64, "TUER2", TopEdge),
    entry("Türen und Geheimtüren", "Image22", 120, 56, "GTU", Stamp),
    entry("Türen und Geheimtüren", "Image23", 176, 56, "GTL", Stamp),

    entry("Fallen und Blockierungen", "Image12", 32, 24, "FALLGRUBE", Stamp, "Fallgrube"),
    entry("Fallen und Blockierungen", "Image15", 75, 24, "SPEER", Stamp, "Speerfalle"),
    entry("Fallen und Blockierungen", "Image16", 128, 24, "SCHLAGFALLE", Stamp, "Schlagfalle"),
    entry("Fallen und Blockierungen", "Image17", 155, 24, "PFEIL", Stamp),
    entry("Fallen und Blockierungen", "Image28", 192, 28, "BLOCK22", Stamp),
    entry("Fallen und Blockierungen", "Image27", 40, 64, "BLOCK21", Stamp),
    entry("Fallen und Blockierungen", "Image26", 136, 64, "BLOCK", Stamp),

    entry("Treppenstufen", "Image24", 8, 24, "STAIR1", Stamp, "", {49, 49}),
    entry("Treppenstufen", "Image29", 64, 24, "STAIR2", Stamp, "", {49, 49}),
    entry("Treppenstufen", "Image31", 128, 24, "STAIR4", Stamp, "", {49, 49}),
    entry("Treppenstufen", "Image30", 184, 24, "STAIR3", Stamp, "", {49, 49}),

    entry("Bemerkungen", "Image32", 24, 24, "AB", Stamp),
    entry("Bemerkungen", "Image33", 64, 24, "BB", Stamp),
    entry("Bemerkungen", "Image34", 104, 24, "CB", Stamp),
    entry("Bemerkungen", "Image35", 144, 24, "DB", Stamp),
    entry("Bemerkungen", "Image36", 184, 24, "XB", Stamp),
    entry("Bemerkungen", "Image76", 24, 64, "Z2", Stamp),
    entry("Bemerkungen", "Image77", 64, 64, "Z3", Stamp),
    entry("Bemerkungen", "Image78", 104, 64, "Z11", Stamp),
    entry("Bemerkungen", "Image79", 144, 64, "Z5", Stamp),
    entry("Bemerkungen", "Image81", 184, 64, "Z6", Stamp),
    entry("Bemerkungen", "Image80", 24, 104, "Z7", Stamp),
    entry("Bemerkungen", "Image83", 64, 104, "Z8", Stamp),
    entry("Bemerkungen", "Image82", 104, 104, "Z9", Stamp),
    entry("Bemerkungen", "Image84", 144, 104, "Z10", Stamp),
    entry("Bemerkungen", "Image85", 184, 104, "Z4", Stamp),

    entry("Eingänge/Ausgänge", "Image10", 24, 24, "ENTERL", LeftOverhang),
    entry("Eingänge/Ausgänge", "Image57", 80, 24, "ENTERR", LeftEdge),
    entry("Eingänge/Ausgänge", "Image58", 136, 22, "ENTERO", TopOverhang),
    entry("Eingänge/Ausgänge", "Image59", 184, 22, "ENTERU", TopEdge),
    entry("Eingänge/Ausgänge", "Image60", 24, 64, "EXITL", LeftOverhang),
    entry("Eingänge/Ausgänge", "Image61", 80, 64, "EXITR", LeftEdge),
    entry("Eingänge/Ausgänge", "Image62", 136, 62, "EXITO", TopOverhang),
    entry("Eingänge/Ausgänge", "Image63", 184, 62, "EXITU", TopEdge),

    entry("Zarnobrek", "Image72", 16, 16, "SCHMIEDE2", Stamp),
    entry("Zarnobrek", "Image73", 48, 16, "SCHMIEDE1", Stamp),
    entry("Zarnobrek", "Image66", 168, 16, "KLAPPEU", Stamp),
    entry("Zarnobrek", "Image64", 80, 64, "KLAPPEO", Stamp),
    entry("Zarnobrek", "Image65", 136, 64, "KLAPPER", Stamp),
    entry("Zarnobrek", "Image67", 200, 64, "KLAPPEL", Stamp),

    entry("Velthauer", "Image68", 16, 24, "RIP1", Stamp),
    entry("Velthauer", "Image69", 64, 24, "RIP3", Stamp),
    entry("Velthauer", "Image70", 112, 24, "RIP2", Stamp),
    entry("Velthauer", "Image74", 206, 24, "DOORO1", LeftEdge),
    entry("Velthauer", "Image71", 112, 64, "RIP4", Stamp),
    entry("Velthauer", "Image75", 197, 72, "DOORO2", TopEdge),
    entry("Velthauer", "Image86", 24, 96, "PO", Stamp),
    entry("Velthauer", "Image88", 80, 104, "PU", Stamp),
    entry("Velthauer", "Image89", 136, 106, "PL", Stamp),
    entry("Velthauer", "Image87", 192, 104, "PR", Stamp),

    entry("Sildravik", "Image44", 24, 27, "BRUNST", Stamp, "Feuerbrunst-Falle"),
    entry("Sildravik", "Image45", 80, 27, "LUFT", Stamp, "Orkan-Falle"),
    entry("Sildravik", "Image46", 144, 27, "TA", Stamp, "Teleporter-Falle"),
    entry("Sildravik", "Image47", 184, 27, "TB", Stamp, "Teleporter-Falle"),

    entry("Tamberlux", "Image39", 32, 24, "FALLBH", Stamp, "Fallbeil"),
    entry("Tamberlux", "Image40", 72, 24, "FALLBV", Stamp, "Fallbeil"),
    entry("Tamberlux", "Image41", 136, 24, "FALLBH2", Stamp),
    entry("Tamberlux", "Image42", 184, 24, "FALLBV2", Stamp),
    entry("Tamberlux", "Image43", 48, 72, "GRUFT", Stamp, "Gruft der Finsternis"),
    entry("Tamberlux", "Image37", 132, 78, "STEIN2", TopEdge, "", {38, 18}),
    entry("Tamberlux", "Image38", 192, 68, "STEIN1", LeftEdge, "", {18, 38}),
    entry("Tamberlux", "Image25", 24, 136, "CHAOS", Stamp, "", {89, 65}),
    entry("Tamberlux", "Image48", 128, 136, "OUTLAND", Stamp, "", {89, 65}),
    entry("Tamberlux", "Image49", 24, 232, "SCHLUCHT", Stamp, "", {57, 73}),
    entry("Tamberlux", "Image51", 96, 244, "TEPPICH", Stamp, "", {49, 53}),
    entry("Tamberlux", "Image52", 168, 244, "DEKO2", Stamp, "", {49, 53}),
    entry("Tamberlux", "Image50", 24, 336, "DEKO1", Stamp, "", {57, 73}),
    entry("Tamberlux", "Image53", 104, 328, "OGRE", Stamp, "Ogre Krieger"),
    entry("Tamberlux", "Image54", 176, 328, "OFF", Stamp, "Ogre Offizier"),
    entry("Tamberlux", "Image55", 104, 376, "OB", Stamp, "Ogre Oberbefehlshaber"),
    entry("Tamberlux", "Image56", 176, 376, "HE", Stamp, "Ogre Herrscher"),
});

// A slip in a group's caption shows up at build time.
static_assert(std::ranges::all_of(kEntries, [](const PaletteEntry& entry) {
    return std::ranges::any_of(kPaletteGroups, [&](const PaletteGroup& g) { return g.caption == entry.group; });
}));

}  // namespace

std::span<const PaletteEntry> paletteEntries() { return kEntries; }

}  // namespace torvanel
