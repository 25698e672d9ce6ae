#include "InputFile.h"

#include "EditorError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvanel {

namespace {

// Small reads come through the buffer, large ones (the pixels) straight
// into their place.
constexpr std::size_t kBufferSize = 64 * 1024;

bool isRegularFile(const struct stat& status) { return S_ISREG(status.st_mode); }

// Opens the path for reading if it names a regular file, or gives -1.
int openRegularFile(const std::string& path)
{
    // Looked at first, so that a pipe or a device is not even opened: opening
    // one has effects of its own, such as releasing the program that waits
    // to write into a pipe, only to leave it writing to nobody.
    struct stat status{};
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

InputFile::InputFile(const std::string& path) : stream_(nullptr)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        throw EditorError::cannotOpen(path);
    // The standard library's buffer over the open file, which it closes.
    buffer_ = std::make_unique<Buffer>(fd, std::ios_base::in, kBufferSize);
    stream_.rdbuf(buffer_.get());
}

InputFile::~InputFile() = default;

}  // namespace torvanel
