#pragma once

#include "EditorError.h"

#include <QString>

class QWidget;

namespace torvanel {

inline const QString kApplicationTitle = QStringLiteral("Torvanel-Edit");

// The application's error handler: a message box captioned with the
// application title, with an error icon and the error's text.
void reportError(QWidget* parent, const EditorError& error);

// Runs a command; an EditorError stops it where it arose and is reported.
// Returns whether the command ran to its end.
template <typename Command>
bool runReportingErrors(QWidget* parent, Command&& command)
{
    try {
        command();
        return true;
    } catch (const EditorError& error) {
        reportError(parent, error);
        return false;
    }
}

}  // namespace torvanel
