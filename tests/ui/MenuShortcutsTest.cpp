#include "MenuShortcuts.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

namespace torvanel {
namespace {

using K = QKeySequence;

// A platform theme's scheme: its keys of each standard key, as Qt writes
// them ("Ctrl+F4; Ctrl+W"); a key not named has none.
using Scheme = std::map<K::StandardKey, const char*>;

KeyBindings bindingsOf(const Scheme& scheme)
{
    return [&scheme](K::StandardKey key) {
        const auto found = scheme.find(key);
        return found == scheme.end() ? QList<QKeySequence>{}
                                     : K::listFromString(QString::fromLatin1(found->second), K::PortableText);
    };
}

// The standard keys of the program's menus.
constexpr K::StandardKey kItems[] = {K::New, K::Open, K::Save, K::SaveAs, K::Close, K::Quit, K::Undo, K::Copy};

std::string keysOf(K::StandardKey key, const KeyBindings& theme)
{
    return K::listToString(menuShortcuts(key, theme), K::PortableText).toStdString();
}

TEST(MenuShortcuts, KeepTheThemesKeysFirstAndAddTheUsualKeyWhereTheThemeHasNone)
{
    struct Case {
        const char* theme;
        Scheme scheme;
        // The resulting keys of New, Open, Save, SaveAs, Close, Quit, Undo, Copy.
        std::array<const char*, 8> expected;
    };
    const Case cases[] = {
        {"Windows scheme (qt6ct 0.7's)",
         {{K::New, "Ctrl+N"},
          {K::Open, "Ctrl+O"},
          {K::Save, "Ctrl+S"},
          {K::Close, "Ctrl+F4; Ctrl+W"},
          {K::Undo, "Ctrl+Z; Alt+Backspace"},
          {K::Copy, "Ctrl+C; Ctrl+Ins"}},
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+F4; Ctrl+W", "Ctrl+Q", "Ctrl+Z; Alt+Backspace",
          "Ctrl+C; Ctrl+Ins"}},
        {"X11 scheme",
         {{K::New, "Ctrl+N"},
          {K::Open, "Ctrl+O"},
          {K::Save, "Ctrl+S"},
          {K::Close, "Ctrl+W"},
          {K::Quit, "Ctrl+Q"},
          {K::Undo, "Ctrl+Z; F14"},
          {K::Copy, "Ctrl+C; Ctrl+Ins; F16"}},
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+W", "Ctrl+Q", "Ctrl+Z; F14", "Ctrl+C; Ctrl+Ins; F16"}},
        {"a scheme with keys of its own",
         {{K::SaveAs, "F12"}, {K::Close, "Ctrl+F4"}, {K::Quit, "Alt+F4"}},
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "F12; Ctrl+Shift+S", "Ctrl+F4; Ctrl+W", "Alt+F4; Ctrl+Q", "Ctrl+Z", "Ctrl+C"}},
        {"no theme keys at all",
         {},
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+W", "Ctrl+Q", "Ctrl+Z", "Ctrl+C"}},
        {"the theme gives one item another's usual key",
         {{K::Quit, "Ctrl+W"}, {K::Save, "Ctrl+Shift+S"}},
         {"Ctrl+N", "Ctrl+O", "Ctrl+Shift+S; Ctrl+S", "", "", "Ctrl+W; Ctrl+Q", "Ctrl+Z", "Ctrl+C"}},
        {"the theme gives one key to two items",
         {{K::Close, "Ctrl+Q; Ctrl+F4"}, {K::Quit, "Ctrl+Q"}},
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+F4; Ctrl+W", "", "Ctrl+Z", "Ctrl+C"}},
        {"the theme names a key twice",
         {{K::New, "Ctrl+N; Ctrl+N"}, {K::Open, "Ctrl+O; F3"}},
         {"Ctrl+N", "Ctrl+O; F3", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+W", "Ctrl+Q", "Ctrl+Z", "Ctrl+C"}},
    };
    for (const Case& c : cases) {
        const KeyBindings theme = bindingsOf(c.scheme);
        std::set<QKeySequence> taken;
        for (std::size_t i = 0; i < std::size(kItems); ++i) {
            EXPECT_EQ(keysOf(kItems[i], theme), c.expected[i]) << c.theme << ", item " << i;
            for (const QKeySequence& key : menuShortcuts(kItems[i], theme))
                EXPECT_TRUE(taken.insert(key).second)
                    << c.theme << ": " << key.toString(K::PortableText).toStdString() << " on two items";
        }
    }
}

// A standard key outside the menus' own keeps exactly what the theme says.
TEST(MenuShortcuts, AKeyWithoutAUsualOneKeepsTheThemes)
{
    const Scheme scheme{{K::Redo, "Ctrl+Y; Ctrl+Shift+Z"}};
    EXPECT_EQ(keysOf(K::Redo, bindingsOf(scheme)), "Ctrl+Y; Ctrl+Shift+Z");
    EXPECT_EQ(keysOf(K::Cut, bindingsOf(scheme)), "");
}

}  // namespace
}  // namespace torvanel
