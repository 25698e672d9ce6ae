#include "CommandLine.h"

#include "ErrorReporter.h"
#include "GermanTexts.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace torvanel {
namespace {

const auto kHelpName = QStringLiteral("help");
const auto kVersionName = QStringLiteral("version");

// The command line the program understands, with the German texts of its
// help. The usage line and the headings are Qt's.
void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Karteneditor für Abenteuer auf dem Spielbrett"));
    parser.addOption({{QStringLiteral("h"), kHelpName}, QStringLiteral("Zeigt diese Hilfe.")});
    parser.addOption({{QStringLiteral("v"), kVersionName}, QStringLiteral("Zeigt die Versionsnummer.")});
    parser.addPositionalArgument(QStringLiteral("Dateien"),
                                 QStringLiteral("Karten im BMP-Format, jede in einem Fenster geöffnet."),
                                 QStringLiteral("[Dateien...]"));
}

// The options that Qt takes off the command line when the application object
// is made (its core, its windows and widgets, and the X11 platform), each
// with one dash or two, and whether the next word is its value. The
// three marked so are also written with their value after "=".
struct QtOption {
    const char* name;
    bool takesValue;
    bool valueAfterEquals = false;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},
    QtOption{"geometry", true},
    QtOption{"icon", true},
    QtOption{"title", true},
    QtOption{"session", true},
    QtOption{"reverse", false},
    QtOption{"testability", false},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"widgetcount", false},
    QtOption{"qdebug", false},
    QtOption{"qdevel", false},
    QtOption{"qmljsdebugger", true, true},
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"dograb", false},
    QtOption{"nograb", false},
};

// How many words the Qt option at the start of `word` spans: 1 for the option
// alone or with its value after "=", 2 with its value in the next word, 0
// for a word that is no Qt option.
int qtWordsAt(const QString& word)
{
    if (!word.startsWith(u'-'))
        return 0;
    const QString name = word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        const QString known = QString::fromLatin1(option.name);
        if (name == known)
            return option.takesValue ? 2 : 1;
        if (option.valueAfterEquals && name.startsWith(known + u'='))
            return 1;
    }
    return 0;
}

// The parser hands back option names without their dashes.
QString asWritten(const QString& name, const QStringList& arguments)
{
    const QString longForm = QStringLiteral("--") + name;
    for (const QString& argument : arguments)
        if (argument == longForm || argument.startsWith(longForm + u'='))
            return longForm;
    return u'-' + name;
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int refuse(const CommandLine& command)
{
    QStringList quoted;
    for (const QString& option : command.unknownOptions)
        quoted << u'„' + option + u'“';
    const QString unknown = command.unknownOptions.size() == 1 ? QStringLiteral("Unbekannte Option")
                                                               : QStringLiteral("Unbekannte Optionen");
    print(stderr,
          QStringLiteral("torvanel-edit: ") + unknown + u' ' + quoted.join(QStringLiteral(", "))
              + QStringLiteral(".\nEine Übersicht zeigt „torvanel-edit --help“.\n"));
    return 2;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine command;
    // Qt's options are taken off first; the parser would read "-platform"
    // as the letters -p -l -a ... run together.
    QStringList own;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--")) {
            own << arguments.mid(i);
            break;
        }
        const int span = i == 0 ? 0 : qtWordsAt(arguments[i]);
        if (span == 0) {
            own << arguments[i];
            continue;
        }
        for (int k = i; k < i + span && k < arguments.size(); ++k)
            command.qtWords.push_back(k);
        i += span - 1;
    }

    QCommandLineParser parser;
    describe(parser);
    // A failed reading still knows which of its own options it met. One it
    // does not know refuses the whole line, help and version with it: the
    // user meant something that is not there. A value after help or the
    // version ("--help=ja") fails the reading too, and is let pass.
    parser.parse(own);
    if (!parser.unknownOptionNames().isEmpty()) {
        command.request = CommandLine::Request::Refuse;
        for (const QString& name : parser.unknownOptionNames())
            command.unknownOptions << asWritten(name, own);
    } else if (parser.isSet(kHelpName)) {
        command.request = CommandLine::Request::ShowHelp;
    } else if (parser.isSet(kVersionName)) {
        command.request = CommandLine::Request::ShowVersion;
    } else {
        command.files = parser.positionalArguments();
    }
    return command;
}

CommandLine readCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return readCommandLine(arguments);
}

std::optional<int> answerOnTerminal(const CommandLine& command, int argc, char* argv[])
{
    switch (command.request) {
    case CommandLine::Request::ShowVersion: print(stdout, kApplicationTitle + u' ' + kVersion + u'\n'); return 0;
    case CommandLine::Request::ShowHelp: {
        // Qt's usage line and headings are German through its translation,
        // which needs an application object; one without windows needs no
        // screen.
        QCoreApplication terminal(argc, argv);
        installGermanTexts(terminal);
        QCommandLineParser parser;
        describe(parser);
        print(stdout, parser.helpText());
        return 0;
    }
    case CommandLine::Request::Refuse: return refuse(command);
    case CommandLine::Request::OpenFiles: break;
    }
    return std::nullopt;
}

int keepOnlyQtWords(const CommandLine& command, int argc, char* argv[])
{
    int kept = argc > 0 ? 1 : 0;
    for (const int i : command.qtWords)
        if (i < argc)
            argv[kept++] = argv[i];
    // Qt expects argv to end as main's does.
    if (kept < argc)
        argv[kept] = nullptr;
    return kept;
}

}  // namespace torvanel
