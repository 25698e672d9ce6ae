#include "WindowSystemChoice.h"

#include <QByteArray>

#include <cstdlib>
#include <vector>

namespace torvanel {

namespace {

// Qt takes its options with one dash or two, wherever they stand, even past
// "--", and ignores -platform when nothing follows it.
bool platformNamedOn(std::span<const std::string_view> arguments)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    }
    return false;
}

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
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
    const WindowSystemSetting setting{environment("QT_QPA_PLATFORM"), environment("DISPLAY")};
    if (const std::optional<std::string> platforms = preferredPlatforms(setting, arguments))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platforms));
}

}  // namespace torvanel
