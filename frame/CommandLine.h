#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace torvanel {

// What the command line asks for: map files to open, or an answer on the
// terminal with no window opened.
struct CommandLine {
    enum class Request { OpenFiles, ShowHelp, ShowVersion, Refuse };
    Request request = Request::OpenFiles;
    QStringList files;           // the maps to open, in the order named
    QStringList unknownOptions;  // why it is refused, as the user wrote them
    std::vector<int> qtWords;    // where Qt's own options and their values stand
};

// Reads the arguments, the program's own name first, before any application
// object exists. Qt's own options (-platform NAME, -style NAME, -reverse ...)
// are known by name and left to Qt; past "--" every word is a file. An
// option it does not know refuses the whole line, help and version included.
CommandLine readCommandLine(const QStringList& arguments);
CommandLine readCommandLine(int argc, char* argv[]);

// Help, the version and a command line that cannot be used need no screen:
// they are answered here, on standard output or standard error, before the
// window system starts. Returns the exit code when it has answered (2 for a
// command line that cannot be used), nothing when the editor is to start.
std::optional<int> answerOnTerminal(const CommandLine& command, int argc, char* argv[]);

// Leaves in argv the program's name and Qt's own options, for the
// application object, and gives their count: Qt would otherwise take a file
// named like one of its options ("-- -reverse") for that option.
int keepOnlyQtWords(const CommandLine& command, int argc, char* argv[]);

}  // namespace torvanel
