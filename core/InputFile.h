#pragma once

#include <ext/stdio_filebuf.h>
#include <istream>
#include <memory>
#include <string>

namespace torvanel {

// A file the user named, open for reading. Only a regular file is opened:
// a named pipe would hold the program until some other program wrote to it,
// and a device may never end, wait for input (a terminal) or act on being
// opened (a tape, a watchdog). Neither is a picture.
class InputFile {
public:
    // Throws "Datei %s kann nicht geöffnet werden" when the path names no
    // regular file the program may read; it never waits for a writer.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads and seeks in the file; a failing read sets the stream's badbit.
    std::istream& stream() { return stream_; }

private:
    using Buffer = __gnu_cxx::stdio_filebuf<char>;
    std::unique_ptr<Buffer> buffer_;
    std::istream stream_;
};

}  // namespace torvanel
