#include "Startup.h"

#include "ErrorReporter.h"
#include "GermanTexts.h"
#include "QtArtwork.h"
#include "TForm1.h"

#include <QApplication>

namespace torvanel {

int runEditor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(applicationIcon());
    installGermanTexts(app);

    TForm1 frame(EditorState::instance());
    frame.show();
    return QApplication::exec();
}

}  // namespace torvanel
