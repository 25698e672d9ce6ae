#pragma once

#include <array>
#include <string_view>

namespace torvanel {

// The tab pages of the palette, in order; the first is shown at start.
inline constexpr std::array<std::string_view, 4> kPaletteTabs = {"Möbel", "Sonstiges", "Expansion 1", "Expansion 2"};

inline constexpr int kFillsRestOfPage = 0;

// The captioned groups that fill the pages, stacked from the top of their
// page. The last group of a page takes whatever height is left.
struct PaletteGroup {
    std::string_view tab;
    std::string_view caption;
    int height = kFillsRestOfPage;
};

inline constexpr auto kPaletteGroups = std::to_array<PaletteGroup>({
    {"Möbel", "Auswahl", 273},
    {"Möbel", "Drehen"},
    {"Sonstiges", "Türen und Geheimtüren", 97},
    {"Sonstiges", "Fallen und Blockierungen", 104},
    {"Sonstiges", "Treppenstufen", 88},
    {"Sonstiges", "Bemerkungen"},
    {"Expansion 1", "Eingänge/Ausgänge", 105},
    {"Expansion 1", "Zarnobrek", 112},
    {"Expansion 1", "Velthauer", 144},
    {"Expansion 1", "Sildravik"},
    {"Expansion 2", "Tamberlux"},
});

}  // namespace torvanel
