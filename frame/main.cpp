#include "ErrorReporter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(torvanel::kApplicationTitle);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Torvanel - Editor"));
    frame.resize(789, 526);
    frame.show();
    return QApplication::exec();
}
