#include "EndingSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace torvanel {

namespace {

std::array<int, 2> pipeEnds{-1, -1};
constexpr std::array kEndingSignals{SIGTERM, SIGHUP, SIGINT};

void writeSignal(int number)
{
    const auto byte = static_cast<char>(number);
    // A full pipe already holds a signal the loop has yet to read.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

EndingSignals::EndingSignals(std::function<void(int)> arrived, QObject* parent)
    : QObject(parent), arrived_(std::move(arrived))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds.data()) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::readSignal);
    struct sigaction action{};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kEndingSignals)
        sigaction(number, &action, nullptr);
}

EndingSignals::~EndingSignals()
{
    if (!notifier_)
        return;
    for (const int number : kEndingSignals)
        std::signal(number, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds = {-1, -1};
}

void EndingSignals::readSignal()
{
    char byte = 0;
    if (::read(pipeEnds[1], &byte, 1) == 1)
        arrived_(byte);
}

}  // namespace torvanel
