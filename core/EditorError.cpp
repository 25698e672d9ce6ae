/*
 * Puts together the German texts of the program's errors and prepares a text for display. Texts
 * with a variable part go through one helper, the fixed ones are built in place, and the caller
 * throws what it gets back. The closing full stop is left to messageForDisplay, which adds it to a
 * copy.
 */
#include "EditorError.h"

namespace torvanel {

namespace {
EditorError withName(std::string_view before, std::string_view name, std::string_view after)
{
    std::string text(before);
    text += name;
    text += after;
    return EditorError(text);
}
}  // namespace

EditorError EditorError::cannotOpen(std::string_view path)
{
    return withName("Datei ", path, " kann nicht geöffnet werden");
}

EditorError EditorError::cannotCreate(std::string_view path)
{
    return withName("Datei ", path, " kann nicht erstellt werden");
}

EditorError EditorError::streamRead() { return EditorError("Stream-Read-Fehler"); }
EditorError EditorError::streamWrite() { return EditorError("Stream-Write-Fehler"); }
EditorError EditorError::invalidBitmap() { return EditorError("Bitmap ist ungültig"); }

EditorError EditorError::resourceNotFound(std::string_view name)
{
    return withName("Ressource ", name, " nicht gefunden");
}

EditorError EditorError::clipboardUnavailable() { return EditorError("Zwischenablage kann nicht geöffnet werden"); }

// The emptiness test comes first because back() needs a character. Where char is signed, a byte
// such as 0xBC would be negative and sort below '.' without the cast.
std::string messageForDisplay(std::string_view text)
{
    std::string shown(text);
    // UTF-8 continuation and lead bytes are all above '.', so comparing the
    // last byte compares the last character.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.')
        shown += '.';
    return shown;
}

}  // namespace torvanel
