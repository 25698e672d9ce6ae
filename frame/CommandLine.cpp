#include "CommandLine.h"

#include "ErrorReporter.h"
#include "GermanTexts.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // A failed reading still knows which of its own options it met.
    const bool understood = parser.parse(arguments);
    CommandLine command;
    if (parser.isSet(kHelpName)) {
        command.request = CommandLine::Request::ShowHelp;
    } else if (parser.isSet(kVersionName)) {
        command.request = CommandLine::Request::ShowVersion;
    } else if (!understood) {
        command.request = CommandLine::Request::Refuse;
        for (const QString& name : parser.unknownOptionNames())
            command.unknownOptions << asWritten(name, arguments);
    } else {
        command.files = parser.positionalArguments();
    }
    return command;
}

std::optional<int> answerHelpOrVersion(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (readCommandLine(arguments).request) {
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
    case CommandLine::Request::OpenFiles:
    case CommandLine::Request::Refuse: break;
    }
    return std::nullopt;
}

int refuseCommandLine(const CommandLine& command)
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

}  // namespace torvanel
