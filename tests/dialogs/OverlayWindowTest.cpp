#include "OverlayWindow.h"

#include "BmpFiles.h"
#include "EditTestSupport.h"
#include "LonelyPipe.h"
#include "ModalAnswerer.h"
#include "PictureFiles.h"
#include "QStringPrinting.h"
#include "WaitFor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace torvanel {
namespace {

using testing::ModalAnswerer;
using testing::pictureFile;
using testing::plainFile;

// Answers the file dialog with the names queued by the test; an empty name,
// or none left, is a cancel.
class QueuedChooser : public FileNameChooser {
public:
    explicit QueuedChooser(QStringList& names) : names_(names) {}
    QString choose(QWidget*) override { return names_.isEmpty() ? QString() : names_.takeFirst(); }

private:
    QStringList& names_;
};

QRgb rgbOf(Rgb c) { return qRgb(c.r, c.g, c.b); }

class OverlayWindowTest : public ::testing::Test {
protected:
    OverlayWindowTest()
    {
        frame.setGeometry(100, 50, 600, 400);
        window.showFromMenu();
        stampBefore.Assign(editor.state.CurrentStamp);
    }

    QToolButton* button(const char* name) { return window.findChild<QToolButton*>(QString::fromLatin1(name)); }
    QLabel* ownImage() { return window.findChild<QLabel*>(QStringLiteral("OwnImage")); }
    bool takeOverEnabled() { return button("ToolButton3")->isEnabled(); }

    // "Bild laden..." with the user choosing `path` (empty: cancel).
    void load(const std::string& path)
    {
        chosen.append(QString::fromStdString(path));
        button("ToolButton1")->click();
    }
    // "Bild übernehmen"; a disabled button ignores the click.
    void takeOver() { button("ToolButton3")->click(); }

    // The preview as it appears on screen.
    QImage shown() { return ownImage()->grab().toImage(); }

    bool stampUnchanged()
    {
        return testing::differences(editor.state.CurrentStamp, stampBefore) == 0
            && editor.state.CurrentStamp.Width() == stampBefore.Width();
    }

    testing::StartedEditor editor;
    testing::TempFiles files;
    QWidget frame;
    QStringList chosen;
    OverlayWindow window{&frame, editor.state, std::make_unique<QueuedChooser>(chosen)};
    ModalAnswerer answerer;
    Picture stampBefore;
};

TEST_F(OverlayWindowTest, StartsWithItsLayoutCentredOverTheFrame)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Eigenes Overlay"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.size(), QSize(246, 195));
    EXPECT_EQ(window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->height(), 29);
    EXPECT_EQ(ownImage()->geometry(), QRect(0, 29, 246, 166));
    // Over the frame: (600 - 246) / 2 and (400 - 195) / 2, truncated.
    EXPECT_EQ(window.pos(), QPoint(100 + 177, 50 + 102));

    struct Expected {
        const char* name;
        const char* hint;
        bool enabled;
    };
    for (const Expected& e :
         {Expected{"ToolButton1", "Bild laden...", true}, Expected{"ToolButton3", "Bild übernehmen", false}}) {
        SCOPED_TRACE(e.name);
        QToolButton* b = button(e.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(e.hint));
        EXPECT_EQ(b->isEnabled(), e.enabled);
        EXPECT_EQ(b->size(), QSize(23, 22));
        EXPECT_EQ(b->iconSize(), QSize(16, 16));
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("ToolButton2"))->width(), 8);
}

TEST_F(OverlayWindowTest, CancellingTheFirstLoadChangesNothing)
{
    load("");
    EXPECT_FALSE(takeOverEnabled());
    EXPECT_TRUE(ownImage()->pixmap().isNull());
    takeOver();
    EXPECT_TRUE(stampUnchanged());
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
}

struct FailingFile {
    const char* name;
    std::vector<std::uint8_t> bytes;  // none: the file does not exist
    bool exists;
    const char* message;  // %s: the path
};

class FirstFileFails : public OverlayWindowTest, public ::testing::WithParamInterface<FailingFile> {};

TEST_P(FirstFileFails, ReportsItAndLeavesTheTakeOverDisabled)
{
    const FailingFile& f = GetParam();
    const std::string path = f.exists ? files.write(f.name, f.bytes) : files.path(f.name);
    load(path);
    const QString message = QString::fromUtf8(f.message).replace(QStringLiteral("%s"), QString::fromStdString(path));
    EXPECT_EQ(answerer.unanswered, QStringList{QStringLiteral("Torvanel-Edit: ") + message});
    EXPECT_FALSE(takeOverEnabled());
    EXPECT_TRUE(ownImage()->pixmap().isNull());
}

// A picture file whose information header claims an impossible size.
std::vector<std::uint8_t> badHeaderFile()
{
    std::vector<std::uint8_t> bytes = plainFile(2, 2, kWhite);
    bytes[14] = 7;
    return bytes;
}

const std::string kText = "Dies ist eine Textdatei und kein Bild, auch wenn sie so heißt.";

INSTANTIATE_TEST_SUITE_P(Overlay, FirstFileFails,
                         ::testing::Values(FailingFile{"fehlt.bmp", {}, false, "Datei %s kann nicht geöffnet werden."},
                                           FailingFile{
                                               "text.bmp", {kText.begin(), kText.end()}, true, "Bitmap ist ungültig."},
                                           FailingFile{"kopf.bmp", badHeaderFile(), true, "Bitmap ist ungültig."}));

TEST_F(OverlayWindowTest, AfterAFailedSecondFileThePreviewKeepsTheFirstButTheTakeOverReadsTheSecond)
{
    const std::string a = files.write("a.bmp", plainFile(5, 4, {200, 10, 10}));
    const std::string b = files.path("b.bmp");
    load(a);
    load(b);
    ASSERT_EQ(answerer.unanswered.size(), 1);
    EXPECT_TRUE(takeOverEnabled());
    EXPECT_EQ(ownImage()->pixmap().size(), QSize(5, 4));
    EXPECT_EQ(shown().pixel(0, 0), qRgb(200, 10, 10));

    editor.state.SelectFill();
    takeOver();
    ASSERT_EQ(answerer.unanswered.size(), 2);
    EXPECT_EQ(answerer.unanswered.last(),
              QStringLiteral("Torvanel-Edit: Datei %1 kann nicht geöffnet werden.").arg(QString::fromStdString(b)));
    EXPECT_TRUE(stampUnchanged());
    EXPECT_EQ(editor.state.PlacementMode, PlacementMode::Fill);
    EXPECT_EQ(editor.state.ModeText(), kFillModeText);
}

// A named pipe nobody writes to is refused at once by both commands, as a
// file that cannot be opened, with the effects of any file that fails.
TEST_F(OverlayWindowTest, BothCommandsRefuseANamedPipeWithoutWaiting)
{
    testing::LonelyPipe pipe(files.path("rohr.bmp"), testing::LonelyPipe::Missing::Writer);
    const QString refused = QStringLiteral("Torvanel-Edit: Datei %1 kann nicht geöffnet werden.")
                                .arg(QString::fromStdString(pipe.path()));
    load(pipe.path());
    EXPECT_EQ(answerer.unanswered, QStringList{refused});
    EXPECT_FALSE(takeOverEnabled());

    load(files.write("a.bmp", plainFile(5, 4, {200, 10, 10})));
    load(pipe.path());
    EXPECT_EQ(answerer.unanswered, (QStringList{refused, refused}));
    EXPECT_TRUE(takeOverEnabled());
    EXPECT_EQ(ownImage()->pixmap().size(), QSize(5, 4)) << "the preview keeps the picture before";

    editor.state.SelectFill();
    takeOver();
    EXPECT_EQ(answerer.unanswered, (QStringList{refused, refused, refused}));
    EXPECT_TRUE(stampUnchanged());
    EXPECT_EQ(editor.state.PlacementMode, PlacementMode::Fill);
    EXPECT_EQ(editor.state.ModeText(), kFillModeText);
    EXPECT_FALSE(pipe.rescued()) << "waited for someone to write to the pipe";
}

TEST_F(OverlayWindowTest, TheTakeOverReadsTheFileAsItIsAtEachPress)
{
    const std::string path = files.write("wechsel.bmp", plainFile(2, 2, {10, 200, 10}));
    load(path);
    files.write("wechsel.bmp", plainFile(3, 3, {10, 10, 200}));
    editor.state.SelectCorrection();
    takeOver();
    EXPECT_EQ(editor.state.CurrentStamp.Width(), 3);
    EXPECT_EQ(editor.state.CurrentStamp.Pixels(2, 2), (Rgb{10, 10, 200}));
    EXPECT_EQ(editor.state.PlacementMode, PlacementMode::Stamp);
    EXPECT_EQ(editor.state.ModeText(), "");
    EXPECT_EQ(ownImage()->pixmap().size(), QSize(2, 2)) << "the preview is not read again";

    files.write("wechsel.bmp", plainFile(4, 1, {1, 2, 3}));
    takeOver();
    EXPECT_EQ(editor.state.CurrentStamp.Width(), 4);
    EXPECT_EQ(editor.state.CurrentStamp.TransparentColor, kKeyBlue);
    EXPECT_TRUE(answerer.unanswered.isEmpty());
}

TEST_F(OverlayWindowTest, AnEmptyFileGivesAnEmptyPreviewAndAnEmptyStampThatStillCountsAsAnEdit)
{
    load(files.write("leer.bmp", {}));
    EXPECT_TRUE(answerer.unanswered.isEmpty());
    EXPECT_TRUE(takeOverEnabled());
    EXPECT_TRUE(ownImage()->pixmap().isNull());
    takeOver();
    EXPECT_EQ(editor.state.CurrentStamp.Width(), 0);

    MapEditState map;
    const Picture blank = BlankBoard();
    map.ApplyPress(editor.state, 30, 30);
    EXPECT_EQ(testing::differences(map.map(), blank), 0);
    EXPECT_TRUE(map.Modified);
}

TEST_F(OverlayWindowTest, APictureWiderThanQtImagesShowsNoPreviewButIsTakenOver)
{
    // 2^26 one-bit pixels in a row: 8 MiB for the editor, wider than a Qt image of 32 bits may be.
    const testing::BmpFile wide{.width = 1 << 26, .height = 1, .bitsPerPixel = 1, .table = {kBlack, kWhite}};
    load(files.write("breit.bmp", wide.bytes()));
    EXPECT_TRUE(answerer.unanswered.isEmpty());
    EXPECT_TRUE(takeOverEnabled());
    EXPECT_TRUE(ownImage()->pixmap().isNull());
    takeOver();
    EXPECT_EQ(editor.state.CurrentStamp.Width(), 1 << 26);
}

TEST_F(OverlayWindowTest, APictureLargerThanThePreviewAreaIsCutOffButTakenOverWhole)
{
    const auto colour
        = [](int x, int y) { return Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77}; };
    load(files.write("gross.bmp", pictureFile(255, 250, colour)));
    window.resize(246, 195);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(246, 195));
    EXPECT_EQ(ownImage()->size(), QSize(246, 166));
    const QImage image = shown();
    ASSERT_EQ(image.size(), QSize(246, 166));
    for (const QPoint p : {QPoint(0, 0), QPoint(245, 0), QPoint(0, 165), QPoint(245, 165)})
        EXPECT_EQ(image.pixel(p), rgbOf(colour(p.x(), p.y()))) << p.x() << ", " << p.y();

    // The area follows the window's size and shows more of the picture.
    window.resize(300, 240);
    QCoreApplication::processEvents();
    EXPECT_EQ(ownImage()->size(), QSize(300, 211));
    EXPECT_EQ(shown().pixel(254, 210), rgbOf(colour(254, 210)));

    takeOver();
    EXPECT_EQ(editor.state.CurrentStamp.Width(), 255);
    EXPECT_EQ(editor.state.CurrentStamp.Height(), 250);
}

TEST_F(OverlayWindowTest, PureBlueShowsInThePreviewButIsLeftOutWhenStamped)
{
    constexpr Rgb kNearBlue{0, 0, 254};
    load(files.write("blau.bmp", pictureFile(2, 1, [&](int x, int) { return x == 0 ? kKeyBlue : kNearBlue; })));
    const QImage image = shown();
    EXPECT_EQ(image.pixel(0, 0), rgbOf(kKeyBlue));
    EXPECT_EQ(image.pixel(1, 0), rgbOf(kNearBlue));

    takeOver();
    MapEditState map;
    const Picture blank = BlankBoard();
    map.ApplyPress(editor.state, 30, 30);  // square (0, 0): the stamp goes to (25, 25)
    EXPECT_EQ(map.map().Pixels(25, 25), blank.Pixels(25, 25));
    EXPECT_NE(map.map().Pixels(26, 25), blank.Pixels(26, 25));
    EXPECT_EQ(testing::differences(map.map(), blank), 1);
}

TEST_F(OverlayWindowTest, ClosingOnlyHidesAndReopeningKeepsPreviewButtonAndPlace)
{
    load(files.write("a.bmp", plainFile(3, 3, {9, 99, 199})));
    window.move(40, 30);
    const QImage before = shown();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(testing::hiddenSoon(&window));

    window.showFromMenu();
    EXPECT_TRUE(testing::shownSoon(&window));
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EXPECT_TRUE(takeOverEnabled());
    EXPECT_EQ(shown(), before);
    takeOver();
    EXPECT_EQ(editor.state.CurrentStamp.Pixels(0, 0), (Rgb{9, 99, 199}));
}

// The keyboard reaches both buttons, each showing that it has the focus,
// and Escape does what the close box does: it hides the window, which keeps
// its state.
TEST_F(OverlayWindowTest, TabReachesBothButtonsAndEscapeHidesTheWindow)
{
    load(files.write("a.bmp", plainFile(3, 3, {9, 99, 199})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    button("ToolButton1")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing::focusSoonOn(QStringLiteral("ToolButton1")));

    const QImage unfocused = button("ToolButton3")->grab().toImage();
    for (const char* next : {"ToolButton3", "ToolButton1", "ToolButton3"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(testing::focusSoonOn(QString::fromLatin1(next)));
    }
    EXPECT_NE(button("ToolButton3")->grab().toImage(), unfocused) << "the focused button shows a mark";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(testing::focusSoonOn(QStringLiteral("ToolButton1")));

    const QImage before = shown();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(testing::hiddenSoon(&window));
    window.showFromMenu();
    EXPECT_TRUE(testing::shownSoon(&window));
    EXPECT_TRUE(takeOverEnabled());
    EXPECT_EQ(shown(), before);
}

// A window manager may give the keyboard to the frame, not back to this
// helper window, when the file dialog or an error box over it closes; the
// window takes it back, or the user at the keyboard could not go on to
// "Bild übernehmen".
TEST_F(OverlayWindowTest, TakesTheKeyboardBackWhenTheDialogOrAnErrorBoxCloses)
{
    QWidget elsewhere;  // where the window manager put the keyboard
    elsewhere.setGeometry(700, 500, 50, 50);
    elsewhere.show();
    const std::string picture = files.write("a.bmp", plainFile(3, 3, {9, 99, 199}));
    const std::string text = files.write("text.bmp", {'T', 'e', 'x', 't'});
    const struct {
        const char* what;
        std::function<void()> command;
    } cases[] = {
        {"the dialog cancelled", [&] { load(""); }},
        {"a picture chosen", [&] { load(picture); }},
        {"a file that is no picture chosen", [&] { load(text); }},
        {"a file that is no picture taken over", [&] { takeOver(); }},
    };
    for (const auto& step : cases) {
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere.isActiveWindow(); })) << step.what;
        step.command();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); })) << step.what;
    }
    EXPECT_EQ(answerer.unanswered.size(), 2) << "two error boxes";
}

TEST_F(OverlayWindowTest, ShowingItAgainWhileShownOnlyBringsItToTheFront)
{
    window.move(15, 25);
    window.showFromMenu();
    EXPECT_TRUE(testing::shownSoon(&window));
    EXPECT_EQ(window.pos(), QPoint(15, 25));

    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    window.showFromMenu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); })) << "a minimised window comes back";
    EXPECT_EQ(window.pos(), QPoint(15, 25));
}

// The window manager no longer takes the window along with the frame: the
// window minimises itself with the frame, and comes back with it.
TEST_F(OverlayWindowTest, GoesAndComesBackWithTheFrame)
{
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_TRUE(testing::shownSoon(&window));
    frame.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    frame.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }));
    EXPECT_TRUE(window.isVisible());

    // Closed, it stays hidden through the frame's minimising.
    EXPECT_TRUE(window.close());
    frame.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isMinimized(); }));
    frame.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.isMinimized(); }));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(OverlayWindowTest, PointerMovementOverTheWindowAndItsControlsClearsThePreviewFlag)
{
    for (const char* name : {"TForm4", "OwnImage", "ToolBar1", "ToolButton1", "ToolButton3"}) {
        SCOPED_TRACE(name);
        QWidget* widget = window.objectName() == QLatin1String(name)
            ? &window
            : window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr);
        editor.state.PreviewClearFlag = true;
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
        EXPECT_FALSE(editor.state.PreviewClearFlag);
    }
}

}  // namespace
}  // namespace torvanel
