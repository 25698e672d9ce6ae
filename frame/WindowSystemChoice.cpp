#include "WindowSystemChoice.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace torvanel {

namespace {

// The platform named on the command line. Qt takes its options with one
// dash or two, wherever they stand, even past "--", the last one winning,
// and ignores -platform when nothing follows it.
std::optional<std::string_view> platformNamedOn(std::span<const std::string_view> arguments)
{
    std::optional<std::string_view> named;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            named = arguments[i + 1];
    }
    return named;
}

// The X11 platform also takes its display from -display.
bool xDisplayNamedOn(std::span<const std::string_view> arguments)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-display" || arguments[i] == "--display")
            return true;
    }
    return false;
}

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

WindowSystemSetting settingOfEnvironment()
{
    const std::string_view waylandDisplay = environment("WAYLAND_DISPLAY");
    const std::string socket = waylandSocketPath(waylandDisplay, environment("XDG_RUNTIME_DIR"));
    std::error_code unreadable;
    // A compositor that starts its client hands it the connection itself.
    const bool socketFound
        = !environment("WAYLAND_SOCKET").empty() || (!socket.empty() && std::filesystem::exists(socket, unreadable));
    return {environment("QT_QPA_PLATFORM"), environment("DISPLAY"), waylandDisplay, environment("XDG_SESSION_TYPE"),
            socketFound};
}

// What one entry of a platform list ("wayland;xcb", "xcb:nograb") lacks;
// None for a platform that needs no screen of these two or is unknown here.
ScreenLack lackOf(std::string_view entry, const WindowSystemSetting& setting, bool xDisplayNamed)
{
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name == "xcb")
        return xDisplayNamed ? ScreenLack::None : ScreenLack::NoXDisplay;
    if (name.starts_with("wayland"))
        return setting.waylandSocketFound ? ScreenLack::None : ScreenLack::NoWaylandSocket;
    return ScreenLack::None;
}

}  // namespace

std::optional<std::string> preferredPlatforms(const WindowSystemSetting& setting,
                                              std::span<const std::string_view> arguments)
{
    // Qt, too, takes an empty QT_QPA_PLATFORM for none.
    if (!setting.qtPlatform.empty() || platformNamedOn(arguments) || setting.display.empty())
        return std::nullopt;
    return std::string("xcb;wayland");
}

void preferX11UnlessChosen(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv, argv + argc);
    if (const std::optional<std::string> platforms = preferredPlatforms(settingOfEnvironment(), arguments))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platforms));
}

ScreenLack screenLack(const WindowSystemSetting& setting, std::span<const std::string_view> arguments)
{
    const bool xDisplayNamed = !setting.display.empty() || xDisplayNamedOn(arguments);
    std::string_view chosen = setting.qtPlatform;
    if (const std::optional<std::string_view> named = platformNamedOn(arguments))
        chosen = *named;
    if (chosen.empty()) {
        // Qt starts on X11 but where Wayland is named or the session is one.
        if (xDisplayNamed)
            return ScreenLack::None;
        if (!setting.waylandDisplay.empty() || setting.sessionType == "wayland")
            return lackOf("wayland", setting, xDisplayNamed);
        return ScreenLack::NoDisplayNamed;
    }
    // Qt tries each in turn; the first one's lack is the one to tell of.
    std::optional<ScreenLack> first;
    for (std::size_t start = 0; start <= chosen.size();) {
        const std::size_t end = std::min(chosen.find(';', start), chosen.size());
        if (end > start) {
            const ScreenLack lack = lackOf(chosen.substr(start, end - start), setting, xDisplayNamed);
            if (lack == ScreenLack::None)
                return ScreenLack::None;
            first = first.value_or(lack);
        }
        start = end + 1;
    }
    return first.value_or(ScreenLack::None);
}

std::string waylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeDir)
{
    const std::string_view name = waylandDisplay.empty() ? std::string_view("wayland-0") : waylandDisplay;
    if (name.starts_with('/'))
        return std::string(name);
    if (runtimeDir.empty())
        return {};
    return std::string(runtimeDir) + '/' + std::string(name);
}

std::optional<int> refuseWithoutScreen(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const std::string socket = waylandSocketPath(environment("WAYLAND_DISPLAY"), environment("XDG_RUNTIME_DIR"));
    QString why;
    switch (screenLack(settingOfEnvironment(), arguments)) {
    case ScreenLack::None: return std::nullopt;
    case ScreenLack::NoDisplayNamed:
        why = QStringLiteral("Kein Bildschirm gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.");
        break;
    case ScreenLack::NoXDisplay: why = QStringLiteral("Kein X-Bildschirm gefunden: DISPLAY ist nicht gesetzt."); break;
    case ScreenLack::NoWaylandSocket:
        why = socket.empty() ? QStringLiteral("Kein Wayland-Bildschirm gefunden: XDG_RUNTIME_DIR ist nicht gesetzt.")
                             : QStringLiteral("Kein Wayland-Bildschirm gefunden: „") + QString::fromLocal8Bit(socket)
                + QStringLiteral("“ gibt es nicht.");
        break;
    }
    std::fputs((QStringLiteral("torvanel-edit: ") + why + u'\n').toLocal8Bit().constData(), stderr);
    return 2;
}

}  // namespace torvanel
