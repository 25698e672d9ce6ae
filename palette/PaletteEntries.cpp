#include "PaletteEntries.h"

#include "PaletteGroups.h"

#include <algorithm>
#include <array>

namespace torvanel {

namespace {

using enum PlacementMode;

// An entry whose picture shows the piece's thumbnail at its own size, or
// stretched into `box`. `name` is the piece's German name.
consteval PaletteEntry entry(std::string_view group, std::string_view objectName, int x, int y,
                             std::string_view artwork, PlacementMode mode, std::string_view name,
                             std::string_view hint = "", Box box = {})
{
    return {group, placeShowing(artwork::pieceNamed(artwork), objectName, x, y, name, hint, box), artwork, mode};
}

constexpr auto kEntries = std::to_array<PaletteEntry>({
    entry("Türen und Geheimtüren", "Image19", 46, 16, "TUER1", LeftEdge, "Tür senkrecht"),
    entry("Türen und Geheimtüren", "Image20", 120, 16, "GTO", Stamp, "Geheimtür oben"),
    entry("Türen und Geheimtüren", "Image21", 176, 16, "GTR", Stamp, "Geheimtür rechts"),
    entry("Türen und Geheimtüren", "Image18", 37, 64, "TUER2", TopEdge, "Tür waagerecht"),
    entry("Türen und Geheimtüren", "Image22", 120, 56, "GTU", Stamp, "Geheimtür unten"),
    entry("Türen und Geheimtüren", "Image23", 176, 56, "GTL", Stamp, "Geheimtür links"),

    entry("Fallen und Blockierungen", "Image12", 32, 24, "FALLGRUBE", Stamp, "Fallgrube", "Fallgrube"),
    entry("Fallen und Blockierungen", "Image15", 75, 24, "SPEER", Stamp, "Speerfalle", "Speerfalle"),
    entry("Fallen und Blockierungen", "Image16", 128, 24, "SCHLAGFALLE", Stamp, "Schlagfalle", "Schlagfalle"),
    entry("Fallen und Blockierungen", "Image17", 155, 24, "PFEIL", Stamp, "Pfeilfalle"),
    entry("Fallen und Blockierungen", "Image28", 192, 28, "BLOCK22", Stamp, "Blockierung über zwei Felder senkrecht"),
    entry("Fallen und Blockierungen", "Image27", 40, 64, "BLOCK21", Stamp, "Blockierung über zwei Felder waagerecht"),
    entry("Fallen und Blockierungen", "Image26", 136, 64, "BLOCK", Stamp, "Blockierung über ein Feld"),

    entry("Treppenstufen", "Image24", 8, 24, "STAIR1", Stamp, "Treppe, Sicht 1", "", {49, 49}),
    entry("Treppenstufen", "Image29", 64, 24, "STAIR2", Stamp, "Treppe, Sicht 2", "", {49, 49}),
    entry("Treppenstufen", "Image31", 128, 24, "STAIR4", Stamp, "Treppe, Sicht 4", "", {49, 49}),
    entry("Treppenstufen", "Image30", 184, 24, "STAIR3", Stamp, "Treppe, Sicht 3", "", {49, 49}),

    entry("Bemerkungen", "Image32", 24, 24, "AB", Stamp, "Markierung A"),
    entry("Bemerkungen", "Image33", 64, 24, "BB", Stamp, "Markierung B"),
    entry("Bemerkungen", "Image34", 104, 24, "CB", Stamp, "Markierung C"),
    entry("Bemerkungen", "Image35", 144, 24, "DB", Stamp, "Markierung D"),
    entry("Bemerkungen", "Image36", 184, 24, "XB", Stamp, "Markierung X"),
    entry("Bemerkungen", "Image76", 24, 64, "Z2", Stamp, "Zahl 2"),
    entry("Bemerkungen", "Image77", 64, 64, "Z3", Stamp, "Zahl 3"),
    entry("Bemerkungen", "Image78", 104, 64, "Z11", Stamp, "Zahl 11"),
    entry("Bemerkungen", "Image79", 144, 64, "Z5", Stamp, "Zahl 5"),
    entry("Bemerkungen", "Image81", 184, 64, "Z6", Stamp, "Zahl 6"),
    entry("Bemerkungen", "Image80", 24, 104, "Z7", Stamp, "Zahl 7"),
    entry("Bemerkungen", "Image83", 64, 104, "Z8", Stamp, "Zahl 8"),
    entry("Bemerkungen", "Image82", 104, 104, "Z9", Stamp, "Zahl 9"),
    entry("Bemerkungen", "Image84", 144, 104, "Z10", Stamp, "Zahl 10"),
    entry("Bemerkungen", "Image85", 184, 104, "Z4", Stamp, "Zahl 4"),

    entry("Eingänge/Ausgänge", "Image10", 24, 24, "ENTERL", LeftOverhang, "Eingang links"),
    entry("Eingänge/Ausgänge", "Image57", 80, 24, "ENTERR", LeftEdge, "Eingang rechts"),
    entry("Eingänge/Ausgänge", "Image58", 136, 22, "ENTERO", TopOverhang, "Eingang oben"),
    entry("Eingänge/Ausgänge", "Image59", 184, 22, "ENTERU", TopEdge, "Eingang unten"),
    entry("Eingänge/Ausgänge", "Image60", 24, 64, "EXITL", LeftOverhang, "Ausgang links"),
    entry("Eingänge/Ausgänge", "Image61", 80, 64, "EXITR", LeftEdge, "Ausgang rechts"),
    entry("Eingänge/Ausgänge", "Image62", 136, 62, "EXITO", TopOverhang, "Ausgang oben"),
    entry("Eingänge/Ausgänge", "Image63", 184, 62, "EXITU", TopEdge, "Ausgang unten"),

    entry("Zarnobrek", "Image72", 16, 16, "SCHMIEDE2", Stamp, "Schmiede senkrecht"),
    entry("Zarnobrek", "Image73", 48, 16, "SCHMIEDE1", Stamp, "Schmiede waagerecht"),
    entry("Zarnobrek", "Image66", 168, 16, "KLAPPEU", Stamp, "Falltür unten"),
    entry("Zarnobrek", "Image64", 80, 64, "KLAPPEO", Stamp, "Falltür oben"),
    entry("Zarnobrek", "Image65", 136, 64, "KLAPPER", Stamp, "Falltür rechts"),
    entry("Zarnobrek", "Image67", 200, 64, "KLAPPEL", Stamp, "Falltür links"),

    entry("Velthauer", "Image68", 16, 24, "RIP1", Stamp, "Grabplatte, Sicht 1"),
    entry("Velthauer", "Image69", 64, 24, "RIP3", Stamp, "Grabplatte, Sicht 3"),
    entry("Velthauer", "Image70", 112, 24, "RIP2", Stamp, "Grabplatte, Sicht 2"),
    entry("Velthauer", "Image74", 206, 24, "DOORO1", LeftEdge, "Doppeltür senkrecht"),
    entry("Velthauer", "Image71", 112, 64, "RIP4", Stamp, "Grabplatte, Sicht 4"),
    entry("Velthauer", "Image75", 197, 72, "DOORO2", TopEdge, "Doppeltür waagerecht"),
    entry("Velthauer", "Image86", 24, 96, "PO", Stamp, "Pfeil oben"),
    entry("Velthauer", "Image88", 80, 104, "PU", Stamp, "Pfeil unten"),
    entry("Velthauer", "Image89", 136, 106, "PL", Stamp, "Pfeil links"),
    entry("Velthauer", "Image87", 192, 104, "PR", Stamp, "Pfeil rechts"),

    entry("Sildravik", "Image44", 24, 27, "BRUNST", Stamp, "Feuerbrunst-Falle", "Feuerbrunst-Falle"),
    entry("Sildravik", "Image45", 80, 27, "LUFT", Stamp, "Orkan-Falle", "Orkan-Falle"),
    entry("Sildravik", "Image46", 144, 27, "TA", Stamp, "Teleporter-Falle A", "Teleporter-Falle"),
    entry("Sildravik", "Image47", 184, 27, "TB", Stamp, "Teleporter-Falle B", "Teleporter-Falle"),

    entry("Tamberlux", "Image39", 32, 24, "FALLBH", Stamp, "Fallbeil waagerecht", "Fallbeil"),
    entry("Tamberlux", "Image40", 72, 24, "FALLBV", Stamp, "Fallbeil senkrecht", "Fallbeil"),
    entry("Tamberlux", "Image41", 136, 24, "FALLBH2", Stamp, "Fallbeil umrissen waagerecht"),
    entry("Tamberlux", "Image42", 184, 24, "FALLBV2", Stamp, "Fallbeil umrissen senkrecht"),
    entry("Tamberlux", "Image43", 48, 72, "GRUFT", Stamp, "Gruft der Finsternis", "Gruft der Finsternis"),
    entry("Tamberlux", "Image37", 132, 78, "STEIN2", TopEdge, "Steinplatte waagerecht", "", {38, 18}),
    entry("Tamberlux", "Image38", 192, 68, "STEIN1", LeftEdge, "Steinplatte senkrecht", "", {18, 38}),
    entry("Tamberlux", "Image25", 24, 136, "CHAOS", Stamp, "Höhle", "", {89, 65}),
    entry("Tamberlux", "Image48", 128, 136, "OUTLAND", Stamp, "Ödland", "", {89, 65}),
    entry("Tamberlux", "Image49", 24, 232, "SCHLUCHT", Stamp, "Schlucht", "", {57, 73}),
    entry("Tamberlux", "Image51", 96, 244, "TEPPICH", Stamp, "Teppich", "", {49, 53}),
    entry("Tamberlux", "Image52", 168, 244, "DEKO2", Stamp, "Windrose", "", {49, 53}),
    entry("Tamberlux", "Image50", 24, 336, "DEKO1", Stamp, "Fliesenboden", "", {57, 73}),
    entry("Tamberlux", "Image53", 104, 328, "OGRE", Stamp, "Ogre Krieger", "Ogre Krieger"),
    entry("Tamberlux", "Image54", 176, 328, "OFF", Stamp, "Ogre Offizier", "Ogre Offizier"),
    entry("Tamberlux", "Image55", 104, 376, "OB", Stamp, "Ogre Oberbefehlshaber", "Ogre Oberbefehlshaber"),
    entry("Tamberlux", "Image56", 176, 376, "HE", Stamp, "Ogre Herrscher", "Ogre Herrscher"),
});

// A slip in a group's caption shows up at build time.
static_assert(std::ranges::all_of(kEntries, [](const PaletteEntry& entry) {
    return std::ranges::any_of(kPaletteGroups, [&](const PaletteGroup& g) { return g.caption == entry.group; });
}));

}  // namespace

std::span<const PaletteEntry> paletteEntries() { return kEntries; }

}  // namespace torvanel
