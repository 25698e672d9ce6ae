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
        EXPECT_EQ(preferredPlatforms({c.qtPlatform, c.display, "", "", false}, arguments), c.platforms) << where;
    }
}

TEST(WindowSystemChoice, TellsWhatScreenIsLacking)
{
    struct Case {
        WindowSystemSetting setting;
        std::initializer_list<std::string_view> arguments;
        ScreenLack lack;
    };
    const bool socket = true;
    const Case cases[] = {
        // Nothing chosen: X11 where a display is named, else Wayland where it
        // is named or the session is one, else nothing at all.
        {{"", "", "", "", socket}, {"torvanel-edit"}, ScreenLack::NoDisplayNamed},
        {{"", "", "", "x11", !socket}, {"torvanel-edit", "karte.bmp"}, ScreenLack::NoDisplayNamed},
        {{"", ":0", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"", "", "", "", !socket}, {"torvanel-edit", "-display", ":1"}, ScreenLack::None},
        {{"", "", "wayland-1", "", socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"", "", "wayland-1", "", !socket}, {"torvanel-edit"}, ScreenLack::NoWaylandSocket},
        {{"", "", "", "wayland", socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"", "", "", "wayland", !socket}, {"torvanel-edit"}, ScreenLack::NoWaylandSocket},
        // X11 chosen, in the environment or on the command line.
        {{"xcb", "", "wayland-0", "wayland", socket}, {"torvanel-edit"}, ScreenLack::NoXDisplay},
        {{"xcb:nograb", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::NoXDisplay},
        {{"xcb", ":0", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"xcb", "", "", "", !socket}, {"torvanel-edit", "--display", ":0"}, ScreenLack::None},
        {{"", "", "", "", socket}, {"torvanel-edit", "-platform", "xcb"}, ScreenLack::NoXDisplay},
        // Wayland chosen: its socket decides, a named X display does not.
        {{"wayland", ":0", "", "", !socket}, {"torvanel-edit"}, ScreenLack::NoWaylandSocket},
        {{"wayland-egl", "", "", "", socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"", ":0", "", "", !socket}, {"torvanel-edit", "--platform", "wayland"}, ScreenLack::NoWaylandSocket},
        // The command line over the environment, its last choice over the
        // ones before; a -platform with nothing after it is none.
        {{"offscreen", "", "", "", !socket}, {"torvanel-edit", "-platform", "xcb"}, ScreenLack::NoXDisplay},
        {{"xcb", "", "", "", !socket}, {"torvanel-edit", "-platform", "offscreen"}, ScreenLack::None},
        {{"", "", "", "", !socket},
         {"torvanel-edit", "-platform", "offscreen", "-platform", "xcb"},
         ScreenLack::NoXDisplay},
        {{"offscreen", "", "", "", !socket}, {"torvanel-edit", "-platform"}, ScreenLack::None},
        // A list is tried in turn: lacking only when every entry lacks, and
        // then as the first one does.
        {{"wayland;xcb", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::NoWaylandSocket},
        {{"xcb;wayland", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::NoXDisplay},
        {{";xcb;", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::NoXDisplay},
        {{"xcb;wayland", "", "", "", socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"wayland;offscreen", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
        // Platforms that need neither, or that only Qt knows, are Qt's.
        {{"offscreen", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"minimal", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"vnc:size=800x600", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
        {{"eglfs", "", "", "", !socket}, {"torvanel-edit"}, ScreenLack::None},
    };
    for (const Case& c : cases) {
        const WindowSystemSetting& s = c.setting;
        std::string where = std::string("QT_QPA_PLATFORM=") + std::string(s.qtPlatform)
            + " DISPLAY=" + std::string(s.display) + " WAYLAND_DISPLAY=" + std::string(s.waylandDisplay)
            + " XDG_SESSION_TYPE=" + std::string(s.sessionType) + (s.waylandSocketFound ? " socket" : " no socket");
        for (std::string_view a : c.arguments)
            where += ' ' + std::string(a);
        EXPECT_EQ(screenLack(s, std::vector<std::string_view>(c.arguments)), c.lack) << where;
    }
}

TEST(WindowSystemChoice, FindsTheWaylandSocketAsAClientWould)
{
    const struct {
        const char* waylandDisplay;
        const char* runtimeDir;
        const char* path;
    } cases[] = {
        {"", "/run/user/1000", "/run/user/1000/wayland-0"},
        {"wayland-1", "/run/user/1000", "/run/user/1000/wayland-1"},
        {"/tmp/w/compositor", "", "/tmp/w/compositor"},
        {"/tmp/w/compositor", "/run/user/1000", "/tmp/w/compositor"},
        {"wayland-1", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(waylandSocketPath(c.waylandDisplay, c.runtimeDir), c.path)
            << "WAYLAND_DISPLAY=" << c.waylandDisplay << " XDG_RUNTIME_DIR=" << c.runtimeDir;
}

}  // namespace
}  // namespace torvanel
