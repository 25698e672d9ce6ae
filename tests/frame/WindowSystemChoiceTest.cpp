#include "WindowSystemChoice.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvanel {
namespace {

TEST(WindowSystemChoice, X11FirstUnlessTheUserHasChosen)
{
    struct Case {
        const char* qtPlatform;
        const char* display;
        std::initializer_list<std::string_view> arguments;
        std::optional<std::string> platforms;
    };
    const std::optional<std::string> qtDecides;
    const std::optional<std::string> x11First = "xcb;wayland";
    const Case cases[] = {
        // A Wayland desktop names its XWayland display; so does an X11 one.
        {"", ":0", {"torvanel-edit"}, x11First},
        {"", ":1", {"torvanel-edit", "Höhle.bmp"}, x11First},
        // Without an X display only Qt knows what there is.
        {"", "", {"torvanel-edit"}, qtDecides},
        // The user's own choice, in the environment or on the command line.
        {"wayland", ":0", {"torvanel-edit"}, qtDecides},
        {"xcb", ":0", {"torvanel-edit"}, qtDecides},
        {"offscreen", "", {"torvanel-edit"}, qtDecides},
        {"", ":0", {"torvanel-edit", "-platform", "wayland"}, qtDecides},
        {"", ":0", {"torvanel-edit", "karte.bmp", "--platform", "wayland"}, qtDecides},
        // Qt reads its options past "--" too.
        {"", ":0", {"torvanel-edit", "--", "-platform", "wayland"}, qtDecides},
        // Qt ignores a -platform with nothing after it, and so do we; a map
        // may be called "platform".
        {"", ":0", {"torvanel-edit", "-platform"}, x11First},
        {"", ":0", {"torvanel-edit", "platform", "wayland"}, x11First},
        {"", ":0", {"torvanel-edit", "-platformtheme", "gtk3"}, x11First},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> arguments(c.arguments);
        std::string where = std::string("QT_QPA_PLATFORM=") + c.qtPlatform + " DISPLAY=" + c.display;
        for (std::string_view a : arguments)
            where += ' ' + std::string(a);
        EXPECT_EQ(preferredPlatforms({c.qtPlatform, c.display}, arguments), c.platforms) << where;
    }
}

}  // namespace
}  // namespace torvanel
