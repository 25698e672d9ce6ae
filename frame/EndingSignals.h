#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace torvanel {

// SIGTERM, SIGHUP and SIGINT, told on the event loop: the handler only
// writes the signal's number to a pipe that the loop watches, as nothing
// else may be done inside a signal handler. One object per program.
class EndingSignals : public QObject {
public:
    explicit EndingSignals(std::function<void(int)> arrived, QObject* parent = nullptr);
    ~EndingSignals() override;

private:
    void readSignal();

    std::function<void(int)> arrived_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace torvanel
