#include "InputFile.h"

#include "EditorError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvanel {

namespace {

bool isRegularFile(const struct stat& status) { return S_ISREG(status.st_mode); }

// Opens the path for reading if it names a regular file, or gives -1.
int openRegularFile(const std::string& path)
{
    // Looked at first, so that a pipe or a device is not even opened: opening
    // one has effects of its own, such as releasing the program that waits
    // to write into a pipe, only to leave it writing to nobody.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !isRegularFile(status))
        return -1;
    // What was looked at may be replaced before it is opened. Opened without
    // waiting, a pipe put in its place is refused here in turn instead of
    // holding the window until someone writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // POSIX leaves it to the system whether a read of a regular file opened
    // that way may answer "try again" (a locked file), so reading waits as
    // for any file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !isRegularFile(status) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// A stream buffer over the file descriptor: small reads come through a
// buffer, large ones (the pixels) straight into their place.
class InputFile::Buffer final : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd) {}
    ~Buffer() override { ::close(fd_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

protected:
    int_type underflow() override
    {
        const std::size_t got = readSome(held_.data(), held_.size());
        setg(held_.data(), held_.data(), held_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(held_[0]);
    }

    std::streamsize xsgetn(char* to, std::streamsize n) override
    {
        std::streamsize done = 0;
        while (done < n) {
            if (gptr() == egptr() && n - done >= static_cast<std::streamsize>(held_.size())) {
                const std::size_t got = readSome(to + done, static_cast<std::size_t>(n - done));
                if (got == 0)
                    break;
                done += static_cast<std::streamsize>(got);
                continue;
            }
            if (gptr() == egptr() && traits_type::eq_int_type(underflow(), traits_type::eof()))
                break;
            const std::streamsize part = std::min(n - done, static_cast<std::streamsize>(egptr() - gptr()));
            std::memcpy(to + done, gptr(), static_cast<std::size_t>(part));
            gbump(static_cast<int>(part));
            done += part;
        }
        return done;
    }

    pos_type seekoff(off_type off, std::ios_base::seekdir way, std::ios_base::openmode) override
    {
        const off_t read = ::lseek(fd_, 0, SEEK_CUR);
        if (read < 0)
            return pos_type(off_type(-1));
        const off_type here = read - (egptr() - gptr());
        if (way == std::ios_base::cur && off == 0)  // only telling where it is: the buffer stays
            return pos_type(here);
        const off_t at = way == std::ios_base::end
            ? ::lseek(fd_, off, SEEK_END)
            : ::lseek(fd_, way == std::ios_base::cur ? here + off : off, SEEK_SET);
        if (at < 0)
            return pos_type(off_type(-1));
        setg(held_.data(), held_.data(), held_.data());
        return pos_type(at);
    }

    pos_type seekpos(pos_type at, std::ios_base::openmode which) override
    {
        return seekoff(off_type(at), std::ios_base::beg, which);
    }

private:
    // Reads what the file gives at once, up to n bytes; 0 at its end. A
    // failing read throws, which the stream turns into its badbit.
    std::size_t readSome(char* to, std::size_t n)
    {
        for (;;) {
            const ssize_t got = ::read(fd_, to, n);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw std::ios_base::failure(std::strerror(errno));
        }
    }

    int fd_;
    std::array<char, 64 * 1024> held_{};
};

InputFile::InputFile(const std::string& path) : stream_(nullptr)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        throw EditorError::cannotOpen(path);
    buffer_ = std::make_unique<Buffer>(fd);
    stream_.rdbuf(buffer_.get());
}

InputFile::~InputFile() = default;

}  // namespace torvanel
