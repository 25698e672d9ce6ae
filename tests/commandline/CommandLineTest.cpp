#include "CommandLine.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace torvanel {
namespace {

QStringList utf8List(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

using Request = CommandLine::Request;

TEST(CommandLine, ReadsFilesAndRequests)
{
    struct Case {
        std::initializer_list<const char*> arguments;
        Request request;
        std::initializer_list<const char*> files;
        std::initializer_list<const char*> unknown;
    };
    const Case cases[] = {
        {{"torvanel-edit"}, Request::OpenFiles, {}, {}},
        {{"torvanel-edit", "b.bmp", "a.bmp", "b.bmp"}, Request::OpenFiles, {"b.bmp", "a.bmp", "b.bmp"}, {}},
        {{"torvanel-edit", "Höhle 1.bmp", "-"}, Request::OpenFiles, {"Höhle 1.bmp", "-"}, {}},
        // Past "--" nothing is an option, so a map may be named "-v.bmp".
        {{"torvanel-edit", "--", "-v.bmp", "--help"}, Request::OpenFiles, {"-v.bmp", "--help"}, {}},
        {{"torvanel-edit", "karte.bmp", "--version"}, Request::ShowVersion, {}, {}},
        {{"torvanel-edit", "-v", "-h"}, Request::ShowHelp, {}, {}},
        // Help wins over an option it does not know, which may be Qt's.
        {{"torvanel-edit", "-platform", "offscreen", "--help"}, Request::ShowHelp, {}, {}},
        {{"torvanel-edit", "--help=ja"}, Request::ShowHelp, {}, {}},
        {{"torvanel-edit", "--farbe", "karte.bmp"}, Request::Refuse, {}, {"--farbe"}},
        // Single letters may be run together, so each one is named.
        {{"torvanel-edit", "-xy", "--z"}, Request::Refuse, {}, {"-x", "-y", "--z"}},
    };
    for (const Case& c : cases) {
        const QStringList arguments = utf8List(c.arguments);
        const CommandLine read = readCommandLine(arguments);
        const std::string where = arguments.join(u' ').toStdString();
        EXPECT_EQ(read.request, c.request) << where;
        EXPECT_EQ(read.files.join(u'|').toStdString(), utf8List(c.files).join(u'|').toStdString()) << where;
        EXPECT_EQ(read.unknownOptions.join(u' ').toStdString(), utf8List(c.unknown).join(u' ').toStdString()) << where;
    }
}

struct Finished {
    int exitCode = -1;
    QString out, err;
};

// Runs the real program. One that opened a window would sit in its event
// loop on the offscreen screen and never finish in time.
Finished runProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TORVANEL_EDIT), arguments);
    const bool finished = process.waitForFinished(30000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    EXPECT_TRUE(finished) << "still running with " << arguments.join(u' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << arguments.join(u' ').toStdString();
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QProcessEnvironment withoutScreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(CommandLineProgram, AnswersHelpInGermanWithoutAScreen)
{
    for (const QStringList& arguments : {utf8List({"--help"}), utf8List({"-h", "--unbekannt"})}) {
        const Finished run = runProgram(arguments, withoutScreen());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        for (const char* line :
             {"Aufruf: ", " [Optionen] [Dateien...]\n", "Karteneditor für Abenteuer auf dem Spielbrett\n",
              "\nOptionen:\n", "  -h, --help     Zeigt diese Hilfe.\n", "  -v, --version  Zeigt die Versionsnummer.\n",
              "\nArgumente:\n"})
            EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line << " missing in\n" << run.out.toStdString();
    }
}

TEST(CommandLineProgram, AnswersVersionWithoutAScreen)
{
    for (const QStringList& arguments : {utf8List({"--version"}), utf8List({"-v", "karte.bmp"})}) {
        const Finished run = runProgram(arguments, withoutScreen());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, QStringLiteral("Torvanel-Edit " PROJECT_VERSION "\n"));
        EXPECT_EQ(run.err, QString());
    }
}

TEST(CommandLineProgram, RefusesUnknownOptionsBeforeAnyWindow)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct {
        std::initializer_list<const char*> arguments;
        const char* complaint;
    } cases[] = {
        {{"--farbe=rot", "karte.bmp"}, "torvanel-edit: Unbekannte Option „--farbe“.\n"},
        {{"karte.bmp", "-xy"}, "torvanel-edit: Unbekannte Optionen „-x“, „-y“.\n"},
        // Qt takes its own options first; only the rest is refused.
        {{"-platform", "offscreen", "--farbe"}, "torvanel-edit: Unbekannte Option „--farbe“.\n"},
    };
    for (const auto& c : cases) {
        const Finished run = runProgram(utf8List(c.arguments), offscreen);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.complaint))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("„torvanel-edit --help“"))) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace torvanel
