#include "CommandLine.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// What Qt is given: the words left in argv for the application object,
// after the program's name.
QStringList givenToQt(const CommandLine& command, const QStringList& arguments)
{
    std::vector<QByteArray> words;
    for (const QString& a : arguments)
        words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = keepOnlyQtWords(command, static_cast<int>(words.size()), argv.data());
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[static_cast<std::size_t>(i)]);
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr) << "argv ends as main's does";
    return given;
}

TEST(CommandLine, ReadsFilesAndRequestsAndLeavesQtItsOwnOptions)
{
    struct Case {
        std::initializer_list<const char*> arguments;
        Request request;
        std::initializer_list<const char*> files;
        std::initializer_list<const char*> unknown;
        std::initializer_list<const char*> qt;
    };
    const Case cases[] = {
        {{"torvanel-edit"}, Request::OpenFiles, {}, {}, {}},
        {{"torvanel-edit", "b.bmp", "a.bmp", "b.bmp"}, Request::OpenFiles, {"b.bmp", "a.bmp", "b.bmp"}, {}, {}},
        {{"torvanel-edit", "Höhle 1.bmp", "-"}, Request::OpenFiles, {"Höhle 1.bmp", "-"}, {}, {}},
        // Past "--" nothing is an option, so a map may be named "-v.bmp", or
        // after one of Qt's options.
        {{"torvanel-edit", "--", "-v.bmp", "--help", "-reverse"},
         Request::OpenFiles,
         {"-v.bmp", "--help", "-reverse"},
         {},
         {}},
        {{"torvanel-edit", "karte.bmp", "--version"}, Request::ShowVersion, {}, {}, {}},
        {{"torvanel-edit", "-v", "-h"}, Request::ShowHelp, {}, {}, {}},
        {{"torvanel-edit", "--help=ja"}, Request::ShowHelp, {}, {}, {}},
        {{"torvanel-edit", "--farbe", "karte.bmp"}, Request::Refuse, {}, {"--farbe"}, {}},
        // Single letters may be run together, so each one is named.
        {{"torvanel-edit", "-xy", "--z"}, Request::Refuse, {}, {"-x", "-y", "--z"}, {}},
        // Qt's options, with one dash or two, and their values go to Qt,
        // wherever they stand; the words between are files.
        {{"torvanel-edit", "-platform", "offscreen", "karte.bmp"},
         Request::OpenFiles,
         {"karte.bmp"},
         {},
         {"-platform", "offscreen"}},
        {{"torvanel-edit", "a.bmp", "--style", "b.bmp", "-reverse", "-style=Fusion", "c.bmp", "-qwindowgeometry",
          "300x200+0+0", "--stylesheet=s.qss", "-display", ":1", "-name", "karten", "-widgetcount"},
         Request::OpenFiles,
         {"a.bmp", "c.bmp"},
         {},
         {"--style", "b.bmp", "-reverse", "-style=Fusion", "-qwindowgeometry", "300x200+0+0", "--stylesheet=s.qss",
          "-display", ":1", "-name", "karten", "-widgetcount"}},
        {{"torvanel-edit",
          "-platformtheme",
          "gtk3",
          "-geometry",
          "+10+10",
          "-session",
          "s1",
          "-plugin",
          "evdevtouch",
          "-platformpluginpath",
          "/opt",
          "-qwindowtitle",
          "T",
          "-qwindowicon",
          "i.png",
          "-title",
          "T",
          "-icon",
          "i.png",
          "-visual",
          "33",
          "-testability",
          "-nograb",
          "-dograb",
          "-qdebug",
          "-qdevel",
          "-qmljsdebugger=port:1"},
         Request::OpenFiles,
         {},
         {},
         {"-platformtheme",
          "gtk3",
          "-geometry",
          "+10+10",
          "-session",
          "s1",
          "-plugin",
          "evdevtouch",
          "-platformpluginpath",
          "/opt",
          "-qwindowtitle",
          "T",
          "-qwindowicon",
          "i.png",
          "-title",
          "T",
          "-icon",
          "i.png",
          "-visual",
          "33",
          "-testability",
          "-nograb",
          "-dograb",
          "-qdebug",
          "-qdevel",
          "-qmljsdebugger=port:1"}},
        // A value is the next word, whatever it looks like; a value missing
        // at the end leaves the option alone.
        {{"torvanel-edit", "-qwindowtitle", "--help", "-platform"},
         Request::OpenFiles,
         {},
         {},
         {"-qwindowtitle", "--help", "-platform"}},
        // Help wins over an option it does not know.
        {{"torvanel-edit", "-platform", "offscreen", "--farbe", "--help"},
         Request::ShowHelp,
         {},
         {},
         {"-platform", "offscreen"}},
        {{"torvanel-edit", "-platform", "offscreen", "--bogus"},
         Request::Refuse,
         {},
         {"--bogus"},
         {"-platform", "offscreen"}},
        // Only the words Qt knows: a longer word is none of its options.
        {{"torvanel-edit", "-titles"}, Request::Refuse, {}, {"-t", "-i", "-t", "-l", "-e", "-s"}, {}},
    };
    for (const Case& c : cases) {
        const QStringList arguments = utf8List(c.arguments);
        const CommandLine read = readCommandLine(arguments);
        const std::string where = arguments.join(u' ').toStdString();
        EXPECT_EQ(read.request, c.request) << where;
        EXPECT_EQ(read.files.join(u'|').toStdString(), utf8List(c.files).join(u'|').toStdString()) << where;
        EXPECT_EQ(read.unknownOptions.join(u' ').toStdString(), utf8List(c.unknown).join(u' ').toStdString()) << where;
        EXPECT_EQ(givenToQt(read, arguments).join(u' ').toStdString(), utf8List(c.qt).join(u' ').toStdString())
            << where;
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

// Refused before the window system starts: the same answer with a screen and
// without one (no display, no Wayland, no platform chosen).
TEST(CommandLineProgram, RefusesUnknownOptionsBeforeAnyWindow)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct {
        std::initializer_list<const char*> arguments;
        const char* complaint;
    } cases[] = {
        {{"--bogus"}, "torvanel-edit: Unbekannte Option „--bogus“.\n"},
        {{"--farbe=rot", "karte.bmp"}, "torvanel-edit: Unbekannte Option „--farbe“.\n"},
        {{"karte.bmp", "-xy"}, "torvanel-edit: Unbekannte Optionen „-x“, „-y“.\n"},
        // Qt's own options are left to it; only the rest is refused.
        {{"-platform", "offscreen", "--farbe"}, "torvanel-edit: Unbekannte Option „--farbe“.\n"},
    };
    for (const auto& [screen, environment] : {std::pair{"offscreen", offscreen}, {"no screen", withoutScreen()}})
        for (const auto& c : cases) {
            const QStringList arguments = utf8List(c.arguments);
            SCOPED_TRACE(screen + (u' ' + arguments.join(u' ')).toStdString());
            const Finished run = runProgram(arguments, environment);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, QString());
            EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.complaint))) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(QStringLiteral("Eine Übersicht zeigt „torvanel-edit --help“.\n")))
                << run.err.toStdString();
        }
}

// Qt's options still reach Qt: with no screen but the platform chosen on the
// command line, the editor starts and runs (until it is stopped here)
// instead of being refused or finding no display.
TEST(CommandLineProgram, StartsOnThePlatformNamedOnTheCommandLine)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("karte.bmp"));
    QFile(map).open(QIODevice::WriteOnly);  // an empty map: opens without a message
    QProcess process;
    process.setProcessEnvironment(withoutScreen());
    process.start(QStringLiteral(TORVANEL_EDIT),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"), map});
    ASSERT_TRUE(process.waitForStarted());
    EXPECT_FALSE(process.waitForFinished(3000))
        << "ended with " << process.exitCode() << ": " << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
}

}  // namespace
}  // namespace torvanel
