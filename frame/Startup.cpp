#include "Startup.h"

#include "AboutWindow.h"
#include "CommandLine.h"
#include "ErrorReporter.h"
#include "GermanTexts.h"
#include "LeftCopiesQuestion.h"
#include "MainFrame.h"
#include "MapRecovery.h"
#include "ModalWindows.h"
#include "OverlayWindow.h"
#include "ProgramStyle.h"
#include "QtArtwork.h"
#include "RecoveryStore.h"
#include "WindowSystemChoice.h"

#include <QApplication>

namespace torvanel {

EditorProgram::EditorProgram(QApplication& app)
{
    useProgramStyle();
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(applicationIcon());
    installGermanTexts(app);
    new ModalWindowsOnScreen(&app);

    frame_ = std::make_unique<MainFrame>(state_);
    // Both live for the whole run, hidden between showings; neither keeps
    // the program running once the frame has closed.
    auto* about = new AboutWindow(frame_.get(), state_);
    auto* overlay = new OverlayWindow(frame_.get(), state_);
    for (QWidget* w : {static_cast<QWidget*>(about), static_cast<QWidget*>(overlay)})
        w->setAttribute(Qt::WA_QuitOnClose, false);
    frame_->setAuxiliaryWindows(about, overlay);
    frame_->show();
}

EditorProgram::~EditorProgram() = default;

int runEditor(int argc, char* argv[])
{
    // Read before the window system starts, so that it is answered on the
    // terminal with or without a screen.
    const CommandLine command = readCommandLine(argc, argv);
    if (const std::optional<int> answered = answerOnTerminal(command, argc, argv))
        return *answered;
    argc = keepOnlyQtWords(command, argc, argv);
    // Qt would abort in English where there is no screen to show the frame.
    if (const std::optional<int> refused = refuseWithoutScreen(argc, argv))
        return *refused;
    preferX11UnlessChosen(argc, argv);
    QApplication app(argc, argv);
    EditorProgram program(app);
    // Before the command line's files, so that their windows come after the
    // maps brought back.
    RecoveryStore recovery(RecoveryStore::defaultFolder());
    keepMapsForRecovery(program.frame(), recovery);
    endOnSignals(recovery);
    offerLeftCopies(program.frame(), recovery);
    // Files named on the command line (as the desktop passes them) open as
    // "Öffnen..." opens them, each in a window of its own.
    program.frame().openMapFiles(command.files);
    return QApplication::exec();
}

}  // namespace torvanel
