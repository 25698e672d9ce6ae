#include "DefaultButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QShortcut>

namespace torvanel {

namespace {

bool leavesEnterToDefaultButton(const QWidget* focus, const QWidget* home)
{
    if (!focus || focus->isWindow())
        return true;
    const bool inHome = focus == home || home->isAncestorOf(focus);
    return inHome && !qobject_cast<const QAbstractButton*>(focus);
}

}  // namespace

void makeWindowDefaultButton(QPushButton* button, QWidget* home)
{
    button->setDefault(true);
    // A shortcut of the window works on the window's active page only while
    // the button is visible, which is what a default button on a tab page
    // needs. It is switched off while the focus is somewhere that uses Enter,
    // so that the key reaches that place instead.
    auto* enter = new QShortcut(button);
    enter->setContext(Qt::WindowShortcut);
    enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setEnabled(leavesEnterToDefaultButton(QApplication::focusWidget(), home));
    QObject::connect(enter, &QShortcut::activated, button, &QPushButton::click);
    QObject::connect(qApp, &QApplication::focusChanged, enter, [enter, home](QWidget*, QWidget* now) {
        enter->setEnabled(leavesEnterToDefaultButton(now, home));
    });
}

}  // namespace torvanel
