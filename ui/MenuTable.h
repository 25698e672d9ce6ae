#pragma once

#include "ErrorReporter.h"
#include "MenuShortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace torvanel {

// One item of a menu: its component name, its text with the mnemonic, the
// desktop's standard shortcut (see menuShortcuts), and the owner's handler.
// An entry without a handler is a separator.
template <typename Owner> struct MenuItemRow {
    const char* objectName;
    const char* text;
    QKeySequence::StandardKey shortcut;
    void (Owner::*handler)();
};

// A top-level menu. Its group number decides where it stands in the merged
// menu bar and which of the frame's menus it replaces.
template <typename Owner> struct MenuRow {
    const char* objectName;
    const char* text;
    int group;
    std::span<const MenuItemRow<Owner>> items;
};

struct GroupedMenu {
    int group;
    QMenu* menu;
};

// The text as a user reads it, without the mnemonic's ampersand.
inline QString plainMenuText(const QString& text)
{
    QString plain = text;
    return plain.remove(QLatin1Char('&'));
}

// Builds the menus of a table for `owner`. Every handler runs through the
// application's error handler, so an error stops the command, is shown and
// the program goes on.
template <typename Owner> std::vector<GroupedMenu> buildMenus(std::span<const MenuRow<Owner>> rows, Owner* owner)
{
    std::vector<GroupedMenu> menus;
    for (const MenuRow<Owner>& row : rows) {
        auto* menu = new QMenu(QString::fromUtf8(row.text), owner);
        menu->setObjectName(QString::fromUtf8(row.objectName));
        for (const MenuItemRow<Owner>& item : row.items) {
            if (!item.handler) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            action->setObjectName(QString::fromUtf8(item.objectName));
            if (item.shortcut != QKeySequence::UnknownKey)
                action->setShortcuts(menuShortcuts(item.shortcut));
            const auto handler = item.handler;
            QObject::connect(action, &QAction::triggered, owner, [owner, handler] {
                runReportingErrors(owner, [owner, handler] { (owner->*handler)(); });
            });
        }
        menus.push_back({row.group, menu});
    }
    return menus;
}

// The action of a menu item by its component name.
inline QAction* menuAction(const std::vector<GroupedMenu>& menus, const QString& objectName)
{
    for (const GroupedMenu& m : menus)
        for (QAction* action : m.menu->actions())
            if (action->objectName() == objectName)
                return action;
    return nullptr;
}

}  // namespace torvanel
