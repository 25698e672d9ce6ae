#pragma once

// Focus, activation and visibility reach a window when the window system gets
// round to them, which on a busy machine is a moment after the call that asked
// for them. A test waits for them (up to five seconds) and never samples them
// once.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace torvanel::testing {

inline ::testing::AssertionResult shownSoon(const QWidget* widget)
{
    if (QTest::qWaitFor([&] { return widget->isVisible(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << widget->objectName().toStdString() << " is still hidden";
}

inline ::testing::AssertionResult hiddenSoon(const QWidget* widget)
{
    if (QTest::qWaitFor([&] { return !widget->isVisible(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << widget->objectName().toStdString() << " is still shown";
}

// The keyboard focus on the widget of that object name.
inline ::testing::AssertionResult focusSoonOn(const QString& objectName)
{
    auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(no widget)");
    };
    if (QTest::qWaitFor([&] { return focusName() == objectName; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is on " << focusName().toStdString() << ", not on "
                                         << objectName.toStdString();
}

}  // namespace torvanel::testing
