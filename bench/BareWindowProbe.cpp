// The floor of the editor's start: a program of its own, linking only Qt,
// that starts a bare main window with an MDI area, a menu bar of four
// titles and a text in its status bar, and quits as soon as the window is
// shown and the event queue has run dry, as `startup_probe editor` does.
// Its texts start the font system, as every window with text must.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    for (const char16_t* title : {u"Karte", u"Overlay", u"Fenster", u"Info"})
        window.menuBar()->addMenu(QString::fromUtf16(title));
    window.statusBar()->showMessage(QStringLiteral("Bereit"));
    window.resize(789, 526);
    window.show();
    // A zero timer fires once every event before it has been handled: the
    // window has been laid out and painted.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
