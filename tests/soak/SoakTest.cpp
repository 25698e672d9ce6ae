// The program driven by thousands of random commands. A short run is part of
// the suite; a long one runs on demand (README, "Tests"):
//   TORVANEL_SOAK_SEED     the first seed (1)
//   TORVANEL_SOAK_STEPS    commands for each seed (the short run's count)
//   TORVANEL_SOAK_SECONDS  keep running the next seeds until this time is spent

#include "Soak.h"
#include "SoakFiles.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace torvanel::soak {
namespace {

// Enough to pass through every command in many states, and well under a
// minute under the sanitizers.
constexpr long kShortRunSteps = 2000;

// The offscreen screen says at every new window what it cannot do; a long
// run would drown in it.
QtMessageHandler qtHandler = nullptr;
void dropOffscreenComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        qtHandler(type, context, message);
}

long long numberFromEnvironment(const char* name, long long otherwise)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : otherwise;
}

TEST(Soak, RandomUseKeepsTheRules)
{
    const auto firstSeed = static_cast<std::uint64_t>(numberFromEnvironment("TORVANEL_SOAK_SEED", 1));
    const auto steps = static_cast<int>(numberFromEnvironment("TORVANEL_SOAK_STEPS", kShortRunSteps));
    const long long seconds = numberFromEnvironment("TORVANEL_SOAK_SECONDS", 0);
    // The frame closes now and then; the next one starts in its place.
    QApplication::setQuitOnLastWindowClosed(false);
    qtHandler = qInstallMessageHandler(dropOffscreenComplaints);

    QElapsedTimer clock;
    clock.start();
    Figures total;
    std::uint64_t seed = firstSeed;
    for (;; ++seed) {
        Soak soak(seed);
        const bool kept = soak.run(steps);
        total.add(soak.figures());
        if (!kept) {
            ADD_FAILURE() << "seed " << seed << " broke a rule at step " << soak.figures().steps
                          << "; replay it with TORVANEL_SOAK_SEED=" << seed
                          << " TORVANEL_SOAK_STEPS=" << soak.figures().steps << "\nThe last commands:\n"
                          << soak.trace();
            break;
        }
        if (clock.elapsed() >= seconds * 1000)
            break;
    }
    std::cout << "Seeds " << firstSeed << " to " << seed << " in " << clock.elapsed() / 1000 << " s: " << total.report()
              << std::endl;
    qInstallMessageHandler(qtHandler);
}

// Every kind of file to open is made without fault, the mangled copies of
// every good file among them, whichever place the empty one has in the list.
TEST(Soak, EveryFileToOpenIsMadeWithoutFault)
{
    Files files;
    for (std::uint64_t seed : {1u, 75113u}) {
        Random random(seed);
        for (int i = 0; i < 3000; ++i) {
            const QString file = files.fileToOpen(random);
            ASSERT_TRUE(file.isEmpty() || file.endsWith(QStringLiteral(".bmp"))
                        || file.endsWith(QStringLiteral(".ico")))
                << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace torvanel::soak
