#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace torvanel {

// The one error type of the program. Its text is German and ready to be shown
// to the user by the application's error handler.
class EditorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static EditorError cannotOpen(std::string_view path);
    static EditorError cannotCreate(std::string_view path);
    static EditorError streamRead();
    static EditorError streamWrite();
    static EditorError invalidBitmap();
    static EditorError resourceNotFound(std::string_view name);
    static EditorError clipboardUnavailable();
};

// The text as the error handler shows it: a full stop is appended when the
// last character sorts after the full stop (a letter, a digit, '?'), while a
// text ending in '.', ')' or '!' stays as it is.
std::string messageForDisplay(std::string_view text);

}  // namespace torvanel
