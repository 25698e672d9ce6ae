#include "SoakModel.h"

#include <algorithm>
#include <sstream>

namespace torvanel::soak {

std::optional<std::string> difference(const Bitmap& shown, const Bitmap& expected)
{
    std::ostringstream d;
    auto field = [&](const char* name, auto a, auto b) {
        if (a != b)
            d << name << " " << +a << " instead of " << +b << "; ";
    };
    field("width", shown.width, expected.width);
    field("height", shown.height, expected.height);
    field("bits per pixel", shown.bitsPerPixel, expected.bitsPerPixel);
    field("colours", shown.colourTable.size(), expected.colourTable.size());
    field("bit fields", shown.bitFields, expected.bitFields);
    field("core header", shown.coreHeader, expected.coreHeader);
    field("bottom up", shown.bottomUp, expected.bottomUp);
    field("x pixels per metre", shown.xPixelsPerMetre, expected.xPixelsPerMetre);
    field("y pixels per metre", shown.yPixelsPerMetre, expected.yPixelsPerMetre);
    field("important colours", shown.importantColours, expected.importantColours);
    field("stride", shown.stride, expected.stride);
    if (shown.colourTable != expected.colourTable)
        d << "colour table differs; ";
    if (shown.bitFields && expected.bitFields && shown.masks != expected.masks)
        d << "masks differ; ";
    if (shown.pixels.size() != expected.pixels.size()) {
        d << shown.pixels.size() << " pixel bytes instead of " << expected.pixels.size();
    } else if (shown.pixels != expected.pixels) {  // compared whole first: fast also in a debug build
        const auto [a, b] = std::mismatch(shown.pixels.begin(), shown.pixels.end(), expected.pixels.begin());
        if (a != shown.pixels.end()) {
            const auto at = static_cast<std::size_t>(a - shown.pixels.begin());
            const std::size_t row = shown.stride ? at / shown.stride : 0;
            d << "pixel bytes differ from byte " << at << " (row " << row << " from the top): " << +*a << " instead of "
              << +*b;
        }
    }
    const std::string text = d.str();
    if (text.empty())
        return std::nullopt;
    return text;
}

}  // namespace torvanel::soak
