#pragma once

#include <QStringList>

#include <optional>

namespace torvanel {

// What the command line asks for: map files to open, or an answer on the
// terminal with no window opened.
struct CommandLine {
    enum class Request { OpenFiles, ShowHelp, ShowVersion, Refuse };
    Request request = Request::OpenFiles;
    QStringList files;           // the maps to open, in the order named
    QStringList unknownOptions;  // why it is refused, as the user wrote them
};

// Reads the arguments, the program's own name first. Help and the version
// win over an option it does not know, which may still be one of Qt's own.
CommandLine readCommandLine(const QStringList& arguments);

// Help and the version need no screen: they are answered here, on standard
// output, before the window system starts. Returns the exit code when it has
// answered, nothing when the editor is to start.
std::optional<int> answerHelpOrVersion(int argc, char* argv[]);

// Names the options it does not know on standard error. Returns the exit
// code for a command line that cannot be used, 2.
int refuseCommandLine(const CommandLine& command);

}  // namespace torvanel
