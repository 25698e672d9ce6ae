/*
 * Pins the German wording of the editor's errors and the rule that decides whether a message gets
 * a full stop before it is shown. The error texts themselves carry no stop; messageForDisplay adds
 * one depending on the last character alone.
 */
#include "EditorError.h"

#include <gtest/gtest.h>

namespace torvanel {
namespace {

TEST(EditorError, TextsNameThePathOrResource)
{
    // EXPECT_STREQ compares characters, since what() returns a pointer. The temporary error lives
    // until the end of the full statement, so that pointer stays valid for the comparison.
    EXPECT_STREQ(EditorError::cannotOpen("/k/a.bmp").what(), "Datei /k/a.bmp kann nicht geöffnet werden");
    EXPECT_STREQ(EditorError::cannotCreate("C:\\K.bmp").what(), "Datei C:\\K.bmp kann nicht erstellt werden");
    EXPECT_STREQ(EditorError::streamRead().what(), "Stream-Read-Fehler");
    EXPECT_STREQ(EditorError::streamWrite().what(), "Stream-Write-Fehler");
    EXPECT_STREQ(EditorError::invalidBitmap().what(), "Bitmap ist ungültig");
    EXPECT_STREQ(EditorError::resourceNotFound("ALTAR5").what(), "Ressource ALTAR5 nicht gefunden");
    EXPECT_STREQ(EditorError::clipboardUnavailable().what(), "Zwischenablage kann nicht geöffnet werden");
}

TEST(EditorError, FullStopAppendedOnlyAfterCharactersSortingAfterIt)
{
    // The last character of ß has a code above 127, so a comparison as signed char would put it
    // before '.' and drop its stop.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Stream-Read-Fehler", "Stream-Read-Fehler."},
        {"Bitmap ist ungültig", "Bitmap ist ungültig."},
        {"Ende 7", "Ende 7."},
        {"Wirklich?", "Wirklich?."},
        {"Pfad C:/", "Pfad C:/."},  // '/' sorts right after '.'
        {"Schon fertig.", "Schon fertig."},
        {"(Klammer)", "(Klammer)"},
        {"Achtung!", "Achtung!"},
        {"Strich -", "Strich -"},  // '-' sorts right before '.'
        {"Komma,", "Komma,"},
        {"Leer ", "Leer "},
        {"Größe", "Größe."},  // umlaut at the end counts as a letter
        {"Maß", "Maß."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageForDisplay(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace torvanel
