#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

#include <string_view>

namespace torvanel {

// A built-in monochrome cursor ("CROSS", "EMPTYCURSOR") as a Qt cursor with
// its hot spot. An unknown name gives the standard arrow.
QCursor builtInCursor(std::string_view name);

// A button glyph ("tool0" ... "tool9", "overlay0", "overlay1", "ok") with
// its mask, kept crisp on a scaled screen; the style greys it on a disabled
// button.
QIcon glyphIcon(std::string_view stem);

// The program's icon in all its sizes, for every window.
QIcon applicationIcon();

}  // namespace torvanel
