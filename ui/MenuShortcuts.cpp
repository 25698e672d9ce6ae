#include "MenuShortcuts.h"

#include <array>
#include <utility>

namespace torvanel {

namespace {

using K = QKeySequence;

// Every standard key of the program's menus, with the key that desktops
// agree on for it.
constexpr std::array<std::pair<K::StandardKey, QKeyCombination>, 8> kUsualKeys{{
    {K::New, Qt::CTRL | Qt::Key_N},
    {K::Open, Qt::CTRL | Qt::Key_O},
    {K::Save, Qt::CTRL | Qt::Key_S},
    {K::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {K::Close, Qt::CTRL | Qt::Key_W},
    {K::Quit, Qt::CTRL | Qt::Key_Q},
    {K::Undo, Qt::CTRL | Qt::Key_Z},
    {K::Copy, Qt::CTRL | Qt::Key_C},
}};

// Whether the theme binds `sequence` to another item of the program's menus.
bool boundElsewhere(const QKeySequence& sequence, K::StandardKey key, const KeyBindings& theme)
{
    for (const auto& [other, usual] : kUsualKeys)
        if (other != key && theme(other).contains(sequence))
            return true;
    return false;
}

}  // namespace

QList<QKeySequence> menuShortcuts(QKeySequence::StandardKey key, const KeyBindings& theme)
{
    QList<QKeySequence> keys;
    for (const QKeySequence& sequence : theme(key))
        if (!keys.contains(sequence) && !boundElsewhere(sequence, key, theme))
            keys.append(sequence);
    for (const auto& [standard, usual] : kUsualKeys) {
        const QKeySequence sequence(usual);
        if (standard == key && !keys.contains(sequence) && !boundElsewhere(sequence, key, theme))
            keys.append(sequence);
    }
    return keys;
}

}  // namespace torvanel
