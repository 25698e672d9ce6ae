#pragma once

// The pieces as the program must show them, written out once for the tests:
// every built-in picture with its size, key blue and the picture it is
// turned from, every tool button, and every palette entry and furniture
// picture with its group, place, box, picture, hint, name for screen readers
// and what a click selects. A piece added to the program gets its rows here.
// They are written by hand, never taken from the program's own tables, so
// that a slip in either shows.

#include "BoardGeometry.h"

#include <set>
#include <string>
#include <vector>

namespace torvanel::testing {

// The built-in pictures.

struct ExpectedPicture {
    std::string name;
    int width, height;
    bool key;  // has key-blue pixels
};

// Which picture is made by turning which, clockwise.
struct ExpectedTurn {
    std::string name, source;
    int quarterTurns;
};

struct ExpectedArtwork {
    std::vector<ExpectedPicture> entries;
    std::vector<ExpectedTurn> turns;
    std::set<std::string> keyBottomLeft;

    void add(const std::string& name, int w, int h, bool key) { entries.push_back({name, w, h, key}); }
    void views(const std::string& stem, int w, int h, bool key, bool keyCorner = false)
    {
        for (int v = 1; v <= 4; ++v) {
            const auto name = stem + std::to_string(v);
            v % 2 ? add(name, w, h, key) : add(name, h, w, key);
            if (v > 1)
                turns.push_back({name, stem + "1", v - 1});
            if (keyCorner)
                keyBottomLeft.insert(name);
        }
    }
    void sides(const std::string& stem, int w, int h, bool key, bool keyCorner = false)
    {
        const std::string order = "LORU";
        for (int i = 0; i < 4; ++i) {
            const auto name = stem + order[static_cast<std::size_t>(i)];
            i % 2 ? add(name, h, w, key) : add(name, w, h, key);
            if (i)
                turns.push_back({name, stem + "L", i});
            if (keyCorner)
                keyBottomLeft.insert(name);
        }
    }
    void pair(const std::string& first, const std::string& second, int w, int h, bool key)
    {
        add(first, w, h, key);
        add(second, h, w, key);
        turns.push_back({second, first, 1});
    }
};

inline const ExpectedArtwork& expectedArtwork()
{
    static const ExpectedArtwork table = [] {
        ExpectedArtwork c;
        for (const char* m : {"GOBLIN", "ORK", "SKARVLING", "SKELETT", "ZOMBIE", "MUMIE", "CHAOSKRIEGER", "GARGOYLE",
                              "OGRE", "OFF", "OB", "HE"})
            c.add(m, 30, 30, true);
        for (const char* f : {"ALTAR", "ALCHEMIE", "FOLTERBANK", "TISCH", "SARG"})
            c.views(f, 94, 62, true, true);
        for (const char* f : {"REGAL", "SCHRANK", "KAMIN", "WAFFEN"})
            c.views(f, 94, 30, true, true);
        for (const char* f : {"THRON", "TRUHE"})
            c.views(f, 30, 30, true, true);
        c.pair("TUER1", "TUER2", 18, 30, true);
        c.pair("DOORO1", "DOORO2", 18, 30, true);
        c.pair("STEIN1", "STEIN2", 18, 30, true);
        c.sides("GT", 30, 30, true);
        c.sides("ENTER", 35, 30, true, true);
        c.sides("EXIT", 35, 30, true, true);
        for (const char* n : {"FALLGRUBE", "SPEER", "PFEIL", "AB", "BB", "CB", "DB", "XB"})
            c.add(n, 30, 30, true);
        for (const char* n : {"SCHLAGFALLE", "BLOCK", "BRUNST", "LUFT", "TA", "TB", "GRUFT", "EMPTY"})
            c.add(n, 30, 30, false);
        c.pair("BLOCK21", "BLOCK22", 62, 30, false);
        c.views("STAIR", 62, 62, false);
        for (int n = 2; n <= 11; ++n)
            c.add("Z" + std::to_string(n), 30, 30, false);
        c.sides("KLAPPE", 30, 30, true);
        c.pair("SCHMIEDE1", "SCHMIEDE2", 94, 30, true);
        c.views("RIP", 30, 62, true);
        c.sides("P", 30, 30, false);
        c.pair("FALLBH", "FALLBV", 30, 30, false);
        c.pair("FALLBH2", "FALLBV2", 30, 30, false);
        c.add("CHAOS", 254, 222, false);
        c.add("OUTLAND", 254, 158, false);
        for (const char* n : {"SCHLUCHT", "DEKO1"})
            c.add(n, 126, 158, false);
        for (const char* n : {"TEPPICH", "DEKO2"})
            c.add(n, 126, 126, false);
        for (char t = 'A'; t <= 'Y'; ++t)
            c.add(std::string(1, t), 32, 32, false);
        return c;
    }();
    return table;
}

// The tool bar.

// What a tool button selects when clicked.
enum class Click { Nothing, Piece, Correction, Fill };

struct ToolButton {
    const char* name;
    int left;     // from the bar's left edge
    int picture;  // in the bar's list of pictures; the separator has none
    const char* hint;
    Click click = Click::Nothing;
    const char* piece = "";
};

// The tool bar from left to right.
inline const ToolButton kToolButtons[] = {
    {"ToolButton1", 0, 0, "Goblin", Click::Piece, "GOBLIN"},
    {"ToolButton2", 39, 1, "Ork", Click::Piece, "ORK"},
    {"ToolButton3", 78, 2, "Skarvling", Click::Piece, "SKARVLING"},
    {"ToolButton4", 117, 3, "Skelett", Click::Piece, "SKELETT"},
    {"ToolButton5", 156, 4, "Zombie", Click::Piece, "ZOMBIE"},
    {"ToolButton6", 195, 5, "Mumie", Click::Piece, "MUMIE"},
    {"ToolButton7", 234, 6, "Chaos-Krieger", Click::Piece, "CHAOSKRIEGER"},
    {"ToolButton8", 273, 7, "Gargoyle", Click::Piece, "GARGOYLE"},
    {"ToolButton9", 312, -1, ""},
    {"ToolButton10", 320, 8, "Korrektur-Modus aktivieren", Click::Correction},
    {"ToolButton11", 359, 9, "Felder abdunkeln", Click::Fill},
};

// The palette.

enum class Shown {
    Thumbnail,       // a grey drawing of its own, from the thumbnails' files
    Artwork,         // the piece's own picture, pixel for pixel
    KeyTransparent,  // the same, with the colour of its bottom-left pixel left out
    BlueAsWhite,     // the same, with every pixel of the key blue white
};

// How a picture shows its piece: the kind of picture, a thumbnail's own
// size, and whether it is stretched into its box (otherwise the box is the
// picture's own size).
struct Size {
    int width = 0, height = 0;
};

struct Box {
    int x, y, width, height;
};

struct Look {
    Shown shown;
    Size thumbnail;
    bool stretched = false;
};

inline Look thumbnail(int width, int height) { return {Shown::Thumbnail, {width, height}}; }
inline Look stretchedThumbnail(int width, int height) { return {Shown::Thumbnail, {width, height}, true}; }
inline const Look kArtwork{Shown::Artwork, {}};
inline const Look kKeyTransparent{Shown::KeyTransparent, {}};
inline const Look kBlueAsWhite{Shown::BlueAsWhite, {}};
inline const Look kStretchedBlueAsWhite{Shown::BlueAsWhite, {}, true};

// An entry of the palette: a click selects `artwork` in `mode`.
struct PaletteRow {
    const char* group;
    const char* name;
    Box box;  // relative to its group box
    Look look;
    const char* hint;
    const char* artwork;
    PlacementMode mode;
    const char* spoken;  // the piece's German name, which a screen reader says
};

// In reading order of each group.
// The rows name the placement modes by their own names.
namespace rows {
using enum PlacementMode;

inline const PaletteRow kPaletteRows[] = {
    {"Türen und Geheimtüren", "Image19", {46, 16, 18, 38}, thumbnail(18, 38), "", "TUER1", LeftEdge, "Tür senkrecht"},
    {"Türen und Geheimtüren", "Image20", {120, 16, 30, 30}, thumbnail(30, 30), "", "GTO", Stamp, "Geheimtür oben"},
    {"Türen und Geheimtüren", "Image21", {176, 16, 30, 30}, thumbnail(30, 30), "", "GTR", Stamp, "Geheimtür rechts"},
    {"Türen und Geheimtüren", "Image18", {37, 64, 38, 18}, thumbnail(38, 18), "", "TUER2", TopEdge, "Tür waagerecht"},
    {"Türen und Geheimtüren", "Image22", {120, 56, 30, 30}, thumbnail(30, 30), "", "GTU", Stamp, "Geheimtür unten"},
    {"Türen und Geheimtüren", "Image23", {176, 56, 30, 30}, thumbnail(30, 30), "", "GTL", Stamp, "Geheimtür links"},
    {"Fallen und Blockierungen",
     "Image12",
     {32, 24, 30, 30},
     thumbnail(30, 30),
     "Fallgrube",
     "FALLGRUBE",
     Stamp,
     "Fallgrube"},
    {"Fallen und Blockierungen",
     "Image15",
     {75, 24, 30, 30},
     thumbnail(30, 30),
     "Speerfalle",
     "SPEER",
     Stamp,
     "Speerfalle"},
    {"Fallen und Blockierungen",
     "Image16",
     {128, 24, 30, 30},
     thumbnail(30, 30),
     "Schlagfalle",
     "SCHLAGFALLE",
     Stamp,
     "Schlagfalle"},
    {"Fallen und Blockierungen", "Image17", {155, 24, 30, 30}, thumbnail(30, 30), "", "PFEIL", Stamp, "Pfeilfalle"},
    {"Fallen und Blockierungen",
     "Image28",
     {192, 28, 30, 62},
     thumbnail(30, 62),
     "",
     "BLOCK22",
     Stamp,
     "Blockierung über zwei Felder senkrecht"},
    {"Fallen und Blockierungen",
     "Image27",
     {40, 64, 62, 30},
     thumbnail(62, 30),
     "",
     "BLOCK21",
     Stamp,
     "Blockierung über zwei Felder waagerecht"},
    {"Fallen und Blockierungen",
     "Image26",
     {136, 64, 30, 30},
     thumbnail(30, 30),
     "",
     "BLOCK",
     Stamp,
     "Blockierung über ein Feld"},
    {"Treppenstufen", "Image24", {8, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR1", Stamp, "Treppe, Sicht 1"},
    {"Treppenstufen", "Image29", {64, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR2", Stamp, "Treppe, Sicht 2"},
    {"Treppenstufen", "Image31", {128, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR4", Stamp, "Treppe, Sicht 4"},
    {"Treppenstufen", "Image30", {184, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR3", Stamp, "Treppe, Sicht 3"},
    {"Bemerkungen", "Image32", {24, 24, 30, 30}, thumbnail(30, 30), "", "AB", Stamp, "Markierung A"},
    {"Bemerkungen", "Image33", {64, 24, 30, 30}, thumbnail(30, 30), "", "BB", Stamp, "Markierung B"},
    {"Bemerkungen", "Image34", {104, 24, 30, 30}, thumbnail(30, 30), "", "CB", Stamp, "Markierung C"},
    {"Bemerkungen", "Image35", {144, 24, 30, 30}, thumbnail(30, 30), "", "DB", Stamp, "Markierung D"},
    {"Bemerkungen", "Image36", {184, 24, 30, 30}, thumbnail(30, 30), "", "XB", Stamp, "Markierung X"},
    {"Bemerkungen", "Image76", {24, 64, 30, 30}, kArtwork, "", "Z2", Stamp, "Zahl 2"},
    {"Bemerkungen", "Image77", {64, 64, 30, 30}, kArtwork, "", "Z3", Stamp, "Zahl 3"},
    {"Bemerkungen", "Image78", {104, 64, 30, 30}, kArtwork, "", "Z11", Stamp, "Zahl 11"},
    {"Bemerkungen", "Image79", {144, 64, 30, 30}, kArtwork, "", "Z5", Stamp, "Zahl 5"},
    {"Bemerkungen", "Image81", {184, 64, 30, 30}, kArtwork, "", "Z6", Stamp, "Zahl 6"},
    {"Bemerkungen", "Image80", {24, 104, 30, 30}, kArtwork, "", "Z7", Stamp, "Zahl 7"},
    {"Bemerkungen", "Image83", {64, 104, 30, 30}, kArtwork, "", "Z8", Stamp, "Zahl 8"},
    {"Bemerkungen", "Image82", {104, 104, 30, 30}, kArtwork, "", "Z9", Stamp, "Zahl 9"},
    {"Bemerkungen", "Image84", {144, 104, 30, 30}, kArtwork, "", "Z10", Stamp, "Zahl 10"},
    {"Bemerkungen", "Image85", {184, 104, 30, 30}, kArtwork, "", "Z4", Stamp, "Zahl 4"},
    {"Eingänge/Ausgänge", "Image10", {24, 24, 35, 30}, kKeyTransparent, "", "ENTERL", LeftOverhang, "Eingang links"},
    {"Eingänge/Ausgänge", "Image57", {80, 24, 35, 30}, kKeyTransparent, "", "ENTERR", LeftEdge, "Eingang rechts"},
    {"Eingänge/Ausgänge", "Image58", {136, 22, 30, 35}, kKeyTransparent, "", "ENTERO", TopOverhang, "Eingang oben"},
    {"Eingänge/Ausgänge", "Image59", {184, 22, 30, 35}, kKeyTransparent, "", "ENTERU", TopEdge, "Eingang unten"},
    {"Eingänge/Ausgänge", "Image60", {24, 64, 35, 30}, kKeyTransparent, "", "EXITL", LeftOverhang, "Ausgang links"},
    {"Eingänge/Ausgänge", "Image61", {80, 64, 35, 30}, kKeyTransparent, "", "EXITR", LeftEdge, "Ausgang rechts"},
    {"Eingänge/Ausgänge", "Image62", {136, 62, 30, 35}, kKeyTransparent, "", "EXITO", TopOverhang, "Ausgang oben"},
    {"Eingänge/Ausgänge", "Image63", {184, 62, 30, 35}, kKeyTransparent, "", "EXITU", TopEdge, "Ausgang unten"},
    {"Zarnobrek", "Image72", {16, 16, 30, 94}, kBlueAsWhite, "", "SCHMIEDE2", Stamp, "Schmiede senkrecht"},
    {"Zarnobrek", "Image73", {48, 16, 94, 30}, kBlueAsWhite, "", "SCHMIEDE1", Stamp, "Schmiede waagerecht"},
    {"Zarnobrek", "Image66", {168, 16, 30, 30}, kBlueAsWhite, "", "KLAPPEU", Stamp, "Falltür unten"},
    {"Zarnobrek", "Image64", {80, 64, 30, 30}, kBlueAsWhite, "", "KLAPPEO", Stamp, "Falltür oben"},
    {"Zarnobrek", "Image65", {136, 64, 30, 30}, kBlueAsWhite, "", "KLAPPER", Stamp, "Falltür rechts"},
    {"Zarnobrek", "Image67", {200, 64, 30, 30}, kBlueAsWhite, "", "KLAPPEL", Stamp, "Falltür links"},
    {"Velthauer", "Image68", {16, 24, 30, 62}, kBlueAsWhite, "", "RIP1", Stamp, "Grabplatte, Sicht 1"},
    {"Velthauer", "Image69", {64, 24, 30, 62}, kBlueAsWhite, "", "RIP3", Stamp, "Grabplatte, Sicht 3"},
    {"Velthauer", "Image70", {112, 24, 62, 30}, kBlueAsWhite, "", "RIP2", Stamp, "Grabplatte, Sicht 2"},
    {"Velthauer", "Image74", {206, 24, 18, 30}, kBlueAsWhite, "", "DOORO1", LeftEdge, "Doppeltür senkrecht"},
    {"Velthauer", "Image71", {112, 64, 62, 30}, kBlueAsWhite, "", "RIP4", Stamp, "Grabplatte, Sicht 4"},
    {"Velthauer", "Image75", {197, 72, 30, 18}, kBlueAsWhite, "", "DOORO2", TopEdge, "Doppeltür waagerecht"},
    {"Velthauer", "Image86", {24, 96, 30, 30}, kArtwork, "", "PO", Stamp, "Pfeil oben"},
    {"Velthauer", "Image88", {80, 104, 30, 30}, kArtwork, "", "PU", Stamp, "Pfeil unten"},
    {"Velthauer", "Image89", {136, 106, 30, 30}, kArtwork, "", "PL", Stamp, "Pfeil links"},
    {"Velthauer", "Image87", {192, 104, 30, 30}, kArtwork, "", "PR", Stamp, "Pfeil rechts"},
    {"Sildravik",
     "Image44",
     {24, 27, 30, 30},
     thumbnail(30, 30),
     "Feuerbrunst-Falle",
     "BRUNST",
     Stamp,
     "Feuerbrunst-Falle"},
    {"Sildravik", "Image45", {80, 27, 30, 30}, thumbnail(30, 30), "Orkan-Falle", "LUFT", Stamp, "Orkan-Falle"},
    {"Sildravik",
     "Image46",
     {144, 27, 30, 30},
     thumbnail(30, 30),
     "Teleporter-Falle",
     "TA",
     Stamp,
     "Teleporter-Falle A"},
    {"Sildravik",
     "Image47",
     {184, 27, 30, 30},
     thumbnail(30, 30),
     "Teleporter-Falle",
     "TB",
     Stamp,
     "Teleporter-Falle B"},
    {"Tamberlux", "Image39", {32, 24, 30, 30}, thumbnail(30, 30), "Fallbeil", "FALLBH", Stamp, "Fallbeil waagerecht"},
    {"Tamberlux", "Image40", {72, 24, 30, 30}, thumbnail(30, 30), "Fallbeil", "FALLBV", Stamp, "Fallbeil senkrecht"},
    {"Tamberlux",
     "Image41",
     {136, 24, 30, 30},
     thumbnail(30, 30),
     "",
     "FALLBH2",
     Stamp,
     "Fallbeil umrissen waagerecht"},
    {"Tamberlux", "Image42", {184, 24, 30, 30}, thumbnail(30, 30), "", "FALLBV2", Stamp, "Fallbeil umrissen senkrecht"},
    {"Tamberlux",
     "Image43",
     {48, 72, 30, 30},
     thumbnail(30, 30),
     "Gruft der Finsternis",
     "GRUFT",
     Stamp,
     "Gruft der Finsternis"},
    {"Tamberlux",
     "Image37",
     {132, 78, 38, 18},
     stretchedThumbnail(30, 18),
     "",
     "STEIN2",
     TopEdge,
     "Steinplatte waagerecht"},
    {"Tamberlux",
     "Image38",
     {192, 68, 18, 38},
     stretchedThumbnail(18, 30),
     "",
     "STEIN1",
     LeftEdge,
     "Steinplatte senkrecht"},
    {"Tamberlux", "Image25", {24, 136, 89, 65}, stretchedThumbnail(254, 222), "", "CHAOS", Stamp, "Höhle"},
    {"Tamberlux", "Image48", {128, 136, 89, 65}, stretchedThumbnail(254, 222), "", "OUTLAND", Stamp, "Ödland"},
    {"Tamberlux", "Image49", {24, 232, 57, 73}, stretchedThumbnail(126, 158), "", "SCHLUCHT", Stamp, "Schlucht"},
    {"Tamberlux", "Image51", {96, 244, 49, 53}, stretchedThumbnail(126, 126), "", "TEPPICH", Stamp, "Teppich"},
    {"Tamberlux", "Image52", {168, 244, 49, 53}, stretchedThumbnail(126, 126), "", "DEKO2", Stamp, "Windrose"},
    {"Tamberlux", "Image50", {24, 336, 57, 73}, stretchedThumbnail(126, 158), "", "DEKO1", Stamp, "Fliesenboden"},
    {"Tamberlux", "Image53", {104, 328, 30, 30}, thumbnail(30, 30), "Ogre Krieger", "OGRE", Stamp, "Ogre Krieger"},
    {"Tamberlux", "Image54", {176, 328, 30, 30}, thumbnail(30, 30), "Ogre Offizier", "OFF", Stamp, "Ogre Offizier"},
    {"Tamberlux",
     "Image55",
     {104, 376, 30, 30},
     thumbnail(30, 30),
     "Ogre Oberbefehlshaber",
     "OB",
     Stamp,
     "Ogre Oberbefehlshaber"},
    {"Tamberlux", "Image56", {176, 376, 30, 30}, thumbnail(30, 30), "Ogre Herrscher", "HE", Stamp, "Ogre Herrscher"},
};

}  // namespace rows
using rows::kPaletteRows;

// A furniture picture of "Auswahl": it shows view 1 of its kind, and a click
// only chooses the kind.
struct FurnitureRow {
    int kind;
    const char* name;
    Box box;
    Look look;
    const char* hint;
    const char* stem;
};

inline const FurnitureRow kFurnitureRows[] = {
    {0, "Image1", {24, 16, 80, 50}, kStretchedBlueAsWhite, "Altar", "ALTAR"},
    {1, "Image3", {136, 16, 80, 50}, kStretchedBlueAsWhite, "Alchemisten-Tisch", "ALCHEMIE"},
    {2, "Image2", {24, 72, 80, 50}, kStretchedBlueAsWhite, "Folterbank", "FOLTERBANK"},
    {3, "Image4", {136, 72, 80, 50}, kStretchedBlueAsWhite, "Tisch", "TISCH"},
    {4, "Image5", {24, 192, 80, 25}, kStretchedBlueAsWhite, "Bücherregal", "REGAL"},
    {5, "Image6", {136, 192, 80, 25}, kStretchedBlueAsWhite, "Geschirrschrank", "SCHRANK"},
    {6, "Image7", {24, 232, 80, 25}, kStretchedBlueAsWhite, "Kamin", "KAMIN"},
    {7, "Image8", {136, 232, 80, 25}, kStretchedBlueAsWhite, "Waffenschrank", "WAFFEN"},
    {8, "Image11", {24, 128, 80, 50}, kStretchedBlueAsWhite, "Sarkophag", "SARG"},
    {9, "Image14", {184, 136, 30, 30}, kBlueAsWhite, "Truhe", "TRUHE"},
    {10, "Image13", {136, 136, 30, 30}, kBlueAsWhite, "Thron", "THRON"},
};

}  // namespace torvanel::testing
