#pragma once

// A named pipe with nobody at its other end, to show that the program never
// waits on one. A program that opened it the usual way would wait for ever;
// so after a few seconds a rescuer plays the missing end, which frees the
// waiting program, and says so in `rescued()`: the test then fails instead
// of hanging.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvanel::testing {

class LonelyPipe {
public:
    // Which end nobody holds: a pipe nobody writes to holds up its reader, one
    // nobody reads holds up its writer.
    enum class Missing { Writer, Reader };

    LonelyPipe(std::string path, Missing missing) : path_(std::move(path)), missing_(missing)
    {
        EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0) << path_;
        rescuer_ = std::thread([this] { rescue(); });
    }
    ~LonelyPipe()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        rescuer_.join();
    }
    LonelyPipe(const LonelyPipe&) = delete;
    LonelyPipe& operator=(const LonelyPipe&) = delete;

    const std::string& path() const { return path_; }
    // Whether the program waited on the pipe until the rescuer freed it.
    bool rescued() const { return rescued_; }
    // Whether it is still a pipe: never replaced by a file of the program's.
    bool stillAPipe() const
    {
        struct stat status{};
        return ::lstat(path_.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

private:
    static constexpr auto kPatience = std::chrono::seconds(3);
    static constexpr auto kPoll = std::chrono::milliseconds(20);

    // Waits out the patience, then keeps playing the missing end until the
    // test is over.
    void rescue()
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, kPatience, [this] { return done_; }))
            return;
        int reader = -1;
        while (!wake_.wait_for(lock, kPoll, [this] { return done_; })) {
            if (missing_ == Missing::Writer) {
                // Opening to write without waiting works only while someone
                // has it open to read; closing at once gives them its end.
                const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    rescued_ = true;
                    ::close(writer);
                }
            } else {
                // Held open to read: a waiting writer goes on, and whatever
                // it writes is drained. "Try again" means a writer holds it.
                if (reader < 0)
                    reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
                char drained[4096];
                ssize_t got = 0;
                while (reader >= 0 && (got = ::read(reader, drained, sizeof drained)) > 0)
                    rescued_ = true;
                if (got < 0 && errno == EAGAIN)
                    rescued_ = true;
            }
        }
        if (reader >= 0)
            ::close(reader);
    }

    std::string path_;
    Missing missing_;
    std::atomic<bool> rescued_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread rescuer_;
};

}  // namespace torvanel::testing
