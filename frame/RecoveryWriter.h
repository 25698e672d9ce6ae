#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace torvanel {

// One thread that runs file work in the order it was handed in, so that
// writing and syncing a recovery copy never holds up the window. A job for
// the same map that comes later is always run later: a removal never meets a
// write that is still to come.
class RecoveryWriter {
public:
    RecoveryWriter();
    // Runs what was handed in, then ends the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void post(std::function<void()> job);
    // Returns once every job handed in so far has run.
    void drain();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace torvanel
