#include "Startup.h"

#include "AboutWindow.h"
#include "ErrorReporter.h"
#include "GermanTexts.h"
#include "OverlayWindow.h"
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

    EditorState& state = EditorState::instance();
    TForm1 frame(state);
    // Both live for the whole run, hidden between showings; neither keeps
    // the program running once the frame has closed.
    auto* about = new TForm3(&frame, state);
    auto* overlay = new TForm4(&frame, state);
    for (QWidget* w : {static_cast<QWidget*>(about), static_cast<QWidget*>(overlay)})
        w->setAttribute(Qt::WA_QuitOnClose, false);
    frame.setAuxiliaryWindows(about, overlay);
    frame.show();
    return QApplication::exec();
}

}  // namespace torvanel
