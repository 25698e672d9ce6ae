#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

namespace torvanel {

// What the desktop binds to a standard key: the platform theme's scheme.
using KeyBindings = std::function<QList<QKeySequence>(QKeySequence::StandardKey)>;

// The keys of a menu item with a standard key. Platform themes follow
// different schemes, and some leave an item without the key users know from
// every desktop ("Beenden" without Ctrl+Q under a Windows-like scheme). So
// the item answers to the theme's keys, the first of them shown, and to the
// usual desktop key besides where the theme has not given it one. A key that
// the theme binds to two of the program's items goes to neither, and a usual
// key that the theme gives to another item stays there: a key on two
// actions of one window would work for neither.
QList<QKeySequence> menuShortcuts(QKeySequence::StandardKey key, const KeyBindings& theme = &QKeySequence::keyBindings);

}  // namespace torvanel
