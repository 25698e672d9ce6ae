// The floor of the editor's start: a program of its own, linking only Qt,
// that starts a bare main window with an MDI area, a menu bar of four
// titles and a text in its status bar, and quits once the window's first
// frame has been painted and flushed, as `startup_probe editor` does.
// Its texts start the font system, as every window with text must.

#include "FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    new QuitAfterFirstFrame(app);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    for (const char16_t* title : {u"Karte", u"Overlay", u"Fenster", u"Info"})
        window.menuBar()->addMenu(QString::fromUtf16(title));
    window.statusBar()->showMessage(QStringLiteral("Bereit"));
    window.resize(789, 526);
    window.show();
    return QApplication::exec();
}
