#pragma once

#include "EditorError.h"

#include <QString>

#include <exception>

class QWidget;

namespace torvanel {

inline const QString kApplicationTitle = QStringLiteral("Torvanel-Edit");

// The application's error handler: a message box captioned with the
// application title, with an error icon, an OK button and the error's text.
void reportError(QWidget* parent, const std::exception& error);

// Runs a command. Every command of the program passes through here, since no
// exception may travel through Qt's event loop: an error stops the command
// where it arose, nothing is rolled back, the error is shown and the program
// goes on. Returns whether the command ran to its end.
template <typename Command> bool runReportingErrors(QWidget* parent, Command&& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        reportError(parent, error);
        return false;
    }
}

}  // namespace torvanel
