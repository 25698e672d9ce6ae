// One start of the editor ("editor"), or of a bare Qt window of the same
// kind ("bare", "text"), that quits once its window's first frame has been
// painted and flushed.
// The window benchmark times whole processes of this program and takes their
// processor time from the system when each ends. With "memory", it opens
// twenty maps, edits each once and prints the resident memory they added,
// per map: in a fresh process, so that no memory freed before is reused and
// hides what the maps take. With "open FILE", the editor starts with that
// map open and prints, once the first frame with it has been painted, the
// most resident memory the process held, in bytes.

#include "FirstFrame.h"
#include "MainFrame.h"
#include "MapLayers.h"
#include "MapWindow.h"
#include "Startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long residentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

int measureMapMemory(QApplication& app)
{
    torvanel::EditorProgram program(app);
    QCoreApplication::processEvents();
    const long before = residentBytes();
    constexpr int kMaps = 20;
    for (int i = 0; i < kMaps; ++i) {
        torvanel::MapWindow* map = program.frame().CreateMapWindow();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(map->previewLayer(), &press);
        QCoreApplication::processEvents();
    }
    std::printf("%ld\n", (residentBytes() - before) / kMaps);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    const bool editor = std::strcmp(mode, "editor") == 0;
    const bool open = std::strcmp(mode, "open") == 0 && argc > 2;
    QApplication app(argc, argv);
    if (std::strcmp(mode, "memory") == 0)
        return measureMapMemory(app);
    new QuitAfterFirstFrame(app);
    std::unique_ptr<torvanel::EditorProgram> program;
    std::unique_ptr<QMainWindow> bare;
    if (editor || open) {
        program = std::make_unique<torvanel::EditorProgram>(app);
        if (open)
            program->frame().openMapFiles({QString::fromLocal8Bit(argv[2])});
    } else {
        bare = std::make_unique<QMainWindow>();
        bare->setCentralWidget(new QMdiArea);
        // With "text", the bare window shows a menu bar, so that it pays for
        // starting the font system as every window with text does.
        if (std::strcmp(mode, "text") == 0)
            for (const char* title : {"Karte", "Overlay", "Fenster", "Info"})
                bare->menuBar()->addMenu(QString::fromUtf8(title));
        bare->resize(789, 526);
        bare->show();
    }
    const int code = QApplication::exec();
    if (open) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%ld\n", usage.ru_maxrss * 1024);
    }
    return code;
}
