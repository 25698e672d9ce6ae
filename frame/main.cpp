#include "ErrorReporter.h"
#include "QtArtwork.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(torvanel::kApplicationTitle);
    QApplication::setWindowIcon(torvanel::applicationIcon());
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Torvanel - Editor"));
    frame.resize(789, 526);
    frame.show();
    return QApplication::exec();
}
