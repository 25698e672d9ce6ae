/*
 * Shows an editor error modally, returning once the box closes.
 */
#include "ErrorReporter.h"

#include <QMessageBox>

namespace torvanel {

void reportError(QWidget* parent, const EditorError& error)
{
    // fromStdString decodes UTF-8, so messageForDisplay must yield that.
    QMessageBox::critical(parent, kApplicationTitle, QString::fromStdString(messageForDisplay(error.what())));
}

}  // namespace torvanel
