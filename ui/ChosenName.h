#pragma once

#include <QString>

#include <string_view>

namespace torvanel {

// The German name of the piece last chosen in the tool bar or the palette,
// which the editing state knows only by its picture: what a screen reader
// says a press placed ("Skelett gesetzt"). Written only once the choice
// took effect.
void setChosenName(std::string_view name);
QString chosenName();

}  // namespace torvanel
