#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvanel {

// What the user may have said about the window system, as Qt reads it.
struct WindowSystemSetting {
    std::string_view qtPlatform;  // QT_QPA_PLATFORM, empty when unset
    std::string_view display;     // DISPLAY, empty when unset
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

}  // namespace torvanel
