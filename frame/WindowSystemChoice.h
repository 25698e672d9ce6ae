#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvanel {

// What the user may have said about the window system, as Qt reads it, and
// what there is of one.
struct WindowSystemSetting {
    std::string_view qtPlatform;      // QT_QPA_PLATFORM, empty when unset
    std::string_view display;         // DISPLAY, empty when unset
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY, empty when unset
    std::string_view sessionType;     // XDG_SESSION_TYPE, empty when unset
    bool waylandSocketFound = false;  // the compositor's socket a Wayland client would connect to is there
};

// The platforms Qt is to try, in order, for the program's arguments (its own
// name first). The editor places its windows itself (centred on the screen,
// centred over the frame) and asks for title bars without minimise and
// maximise buttons; a Wayland client can do neither, so wherever an X display
// is named the editor runs on X11, which under a Wayland desktop is XWayland.
// Wayland follows as the fallback for an X display that cannot be reached.
// Nothing, so that Qt's own choice stands, where the user has chosen a
// platform (QT_QPA_PLATFORM, or -platform as Qt reads it) or where no X display
// is named.
std::optional<std::string> preferredPlatforms(const WindowSystemSetting& setting,
                                              std::span<const std::string_view> arguments);

// Hands that choice to Qt through QT_QPA_PLATFORM. Call it before the
// application object is made, which is when Qt reads it.
void preferX11UnlessChosen(int argc, char* argv[]);

// Why the window system the editor would start on has no screen for it. Qt
// finds that out only once the application object is made, and then aborts
// with a message in English.
enum class ScreenLack {
    None,             // there is one, or only Qt can tell (another platform, an X display named)
    NoDisplayNamed,   // no platform chosen, and neither DISPLAY nor WAYLAND_DISPLAY set
    NoXDisplay,       // X11 chosen, and no X display named
    NoWaylandSocket,  // Wayland chosen or named, and no compositor's socket where it would be
};
ScreenLack screenLack(const WindowSystemSetting& setting, std::span<const std::string_view> arguments);

// Where a Wayland client finds its compositor: WAYLAND_DISPLAY as a path, or
// that name (wayland-0 when unset) in XDG_RUNTIME_DIR. Empty when a name is
// relative and there is no runtime folder.
std::string waylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeDir);

// Says so on standard error, in German, when the screen is lacking, and
// gives the exit code 2 for it; nothing when the editor is to start. Call it
// before the application object is made.
std::optional<int> refuseWithoutScreen(int argc, char* argv[]);

}  // namespace torvanel
