#include "ErrorReporter.h"

#include <QMessageBox>

namespace torvanel {

void reportError(QWidget* parent, const std::exception& error)
{
    QMessageBox::critical(parent, kApplicationTitle, QString::fromStdString(messageForDisplay(error.what())),
                          QMessageBox::Ok);
}

}  // namespace torvanel
