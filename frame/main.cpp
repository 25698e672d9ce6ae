#include "BlankBoard.h"
#include "ErrorReporter.h"
#include "QtArtwork.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(torvanel::kApplicationTitle);
    QApplication::setWindowIcon(torvanel::applicationIcon());

    // Until the frame with its palette and map windows exists, the editor
    // shows the blank board in a plain window.
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Torvanel - Editor"));
    auto* board = new QLabel;
    board->setPixmap(QPixmap::fromImage(torvanel::toQImage(torvanel::BlankBoard())));
    auto* area = new QScrollArea;
    area->setWidget(board);
    frame.setCentralWidget(area);
    frame.resize(789, 526);
    frame.show();
    return QApplication::exec();
}
