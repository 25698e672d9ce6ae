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
        // An option it does not know refuses the whole line, help and the
        // version with it, wherever they stand.
        {{"torvanel-edit", "-platform", "offscreen", "--farbe", "--help"},
         Request::Refuse,
         {},
         {"--farbe"},
         {"-platform", "offscreen"}},
        {{"torvanel-edit", "--version", "--bogus"}, Request::Refuse, {}, {"--bogus"}, {}},
        {{"torvanel-edit", "--bogus", "-v"}, Request::Refuse, {}, {"--bogus"}, {}},
        {{"torvanel-edit", "-h", "karte.bmp", "-q"}, Request::Refuse, {}, {"-q"}, {}},
        {{"torvanel-edit", "-vx"}, Request::Refuse, {}, {"-x"}, {}},
        {{"torvanel-edit", "--help=ja", "--bogus"}, Request::Refuse, {}, {"--bogus"}, {}},
        // Past "--" an option's name is a file's.
        {{"torvanel-edit", "--version", "--", "--bogus"}, Request::ShowVersion, {}, {}, {}},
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
    for (const auto* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(CommandLineProgram, AnswersHelpInGermanWithoutAScreen)
{
    for (const QStringList& arguments : {utf8List({"--help"}), utf8List({"-h", "karte.bmp"})}) {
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
        // Neither help nor the version is answered beside an unknown option.
        {{"--version", "--bogus"}, "torvanel-edit: Unbekannte Option „--bogus“.\n"},
        {{"--bogus", "--version"}, "torvanel-edit: Unbekannte Option „--bogus“.\n"},
        {{"-h", "--unbekannt"}, "torvanel-edit: Unbekannte Option „--unbekannt“.\n"},
        {{"--bogus", "--help"}, "torvanel-edit: Unbekannte Option „--bogus“.\n"},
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

// Where the window system chosen, or the one Qt would choose, has no screen,
// the program says so in German and ends before Qt aborts in English.
TEST(CommandLineProgram, RefusesToStartWithoutAScreen)
{
    QTemporaryDir runtime;  // a runtime folder with no compositor's socket in it
    const QString socket = runtime.filePath(QStringLiteral("wayland-0"));
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> environment;
        std::initializer_list<const char*> arguments;
        QString complaint;
    } cases[] = {
        {{}, {}, QStringLiteral("Kein Bildschirm gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.")},
        {{},
         {"karte.bmp"},
         QStringLiteral("Kein Bildschirm gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.")},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, QStringLiteral("Kein X-Bildschirm gefunden: DISPLAY ist nicht gesetzt.")},
        {{}, {"-platform", "xcb"}, QStringLiteral("Kein X-Bildschirm gefunden: DISPLAY ist nicht gesetzt.")},
        {{{"QT_QPA_PLATFORM", "wayland"}},
         {},
         QStringLiteral("Kein Wayland-Bildschirm gefunden: „") + socket + QStringLiteral("“ gibt es nicht.")},
        {{{"WAYLAND_DISPLAY", "nirgends"}},
         {},
         QStringLiteral("Kein Wayland-Bildschirm gefunden: „") + runtime.filePath(QStringLiteral("nirgends"))
             + QStringLiteral("“ gibt es nicht.")},
        // The command line's choice is Qt's, over the environment's.
        {{{"QT_QPA_PLATFORM", "offscreen"}},
         {"-platform", "wayland"},
         QStringLiteral("Kein Wayland-Bildschirm gefunden: „") + socket + QStringLiteral("“ gibt es nicht.")},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = withoutScreen();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const auto& [name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        const QStringList arguments = utf8List(c.arguments);
        SCOPED_TRACE((environment.toStringList().filter(QStringLiteral("WAYLAND")).join(u' ') + u' '
                      + environment.value(QStringLiteral("QT_QPA_PLATFORM")) + u' ' + arguments.join(u' '))
                         .toStdString());
        const Finished run = runProgram(arguments, environment);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, QStringLiteral("torvanel-edit: ") + c.complaint + u'\n');
    }
}

// Qt's options still reach Qt, and a platform that needs no screen is let
// start: with no screen but offscreen chosen on the command line or in the
// environment, the editor starts and runs (until it is stopped here)
// instead of being refused or finding no display.
TEST(CommandLineProgram, StartsOnAPlatformWithoutAScreen)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("karte.bmp"));
    QFile(map).open(QIODevice::WriteOnly);  // an empty map: opens without a message
    QProcessEnvironment offscreen = withoutScreen();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const std::pair<QProcessEnvironment, QStringList> starts[] = {
        {withoutScreen(), {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"), map}},
        {offscreen, {map}},
    };
    for (const auto& [environment, arguments] : starts) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TORVANEL_EDIT), arguments);
        ASSERT_TRUE(process.waitForStarted());
        EXPECT_FALSE(process.waitForFinished(3000))
            << "ended with " << process.exitCode() << ": " << process.readAllStandardError().toStdString();
        process.kill();
        process.waitForFinished();
    }
}

}  // namespace
}  // namespace torvanel
