#pragma once

#include <QAccessible>

class QWidget;

namespace torvanel {

// Gives a widget of a plain Qt class the role a screen reader expects of
// what it is to the user: Qt tells a bare widget as a "filler" and a bare
// frame as a "frame". It says it is focused only when it has the focus
// itself, not when its focus proxy has it. Set before anything is told of
// the widget (its title set, its first showing): its interface is made
// then, once.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

}  // namespace torvanel
