/*
 * Drives a real AboutWindow through its layout, modal life, placement, logo painting and pointer
 * handling. The fixture builds the window without a parent around an EditorState of its own, and
 * the tests reach the controls by object name. showModal blocks until the window ends, so a test
 * that calls it first gives a ModalAnswerer the steps to take while the window is up. Those steps
 * run in order across successive showModal calls and leave their findings in local variables,
 * which are judged after the call returns.
 */
#include "AboutWindow.h"

#include "ArtworkCatalogue.h"
#include "ModalAnswerer.h"
#include "QStringPrinting.h"
#include "QtArtwork.h"
#include "WaitFor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace torvanel {
namespace {

using testing::ModalAnswerer;

class AboutWindowTest : public ::testing::Test {
protected:
    // The lookup goes by object name, so the names given to the controls inside the window must
    // stay in step with the strings in these tests.
    QPushButton* ok() { return about.findChild<QPushButton*>(QStringLiteral("BitBtn1")); }
    QLabel* label(const char* name) { return about.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Declared before the window, which works on this same state: members are built in this order
    // and destroyed in reverse, so the state outlives the window.
    EditorState state;
    AboutWindow about{nullptr, state};
};

TEST_F(AboutWindowTest, HasItsLayoutAndNoTitleBarButtons)
{
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Info..."));
    EXPECT_EQ(about.size(), QSize(225, 207));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // The masked value is zero only when none of these hints is set, so a single title bar button
    // is enough to fail.
    EXPECT_FALSE(about.windowFlags()
                 & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
                    | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(label("Image1")->geometry(), QRect(16, 8, 200, 70));
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("EDIT V1.0A"));
    EXPECT_EQ(label("Label3")->font().pixelSize(), 21);
    EXPECT_TRUE(label("Label3")->font().bold());
    for (const char* name : {"Label1", "Label2", "Label3"})
        EXPECT_EQ(label(name)->alignment(), Qt::AlignHCenter | Qt::AlignTop) << name;
    EXPECT_EQ(ok()->geometry(), QRect(40, 168, 153, 25));
    EXPECT_EQ(ok()->text(), QStringLiteral("OK"));
    // QIcon has no equality operator, so both icons are rendered at 16 pixels and the images
    // compared.
    EXPECT_EQ(ok()->icon().pixmap(16).toImage(), glyphIcon("ok").pixmap(16).toImage()) << "not the check mark";
    EXPECT_TRUE(ok()->isDefault());
}

TEST_F(AboutWindowTest, IsModalAndOnlyTheOkButtonEndsIt)
{
    // These outlive the steps that fill them in. Both results start as failures, so a step that
    // does not run is reported too.
    QWidget* modal = nullptr;
    ::testing::AssertionResult focusOnOk = ::testing::AssertionFailure();
    ::testing::AssertionResult shownAfterEscape = ::testing::AssertionFailure();
    ModalAnswerer answerer({
        [&](QWidget* w) {
            modal = w;
            // The focus comes with the window's activation, a moment after
            // the modal window is up.
            focusOnOk = testing::focusSoonOn(QStringLiteral("BitBtn1"));
            // Escape goes to the focused button and then to the window itself, because a dialog
            // may receive the key by either way.
            QTest::keyClick(ok(), Qt::Key_Escape);
            QTest::keyClick(&about, Qt::Key_Escape);
            shownAfterEscape = testing::shownSoon(&about);
        },
        // Enter anywhere in the window presses the default button.
        [&](QWidget*) { QTest::keyClick(label("Label2"), Qt::Key_Return); },
        [&](QWidget*) { QTest::keyClick(ok(), Qt::Key_Space); },
    });
    // This call uses up two steps: Escape leaves the window open, so the Return of the second step
    // has to end it. The third step is left for the next call.
    about.showModal();
    EXPECT_EQ(modal, &about);
    EXPECT_TRUE(focusOnOk);
    EXPECT_TRUE(shownAfterEscape);
    EXPECT_TRUE(testing::hiddenSoon(&about));
    EXPECT_EQ(about.result(), QDialog::Accepted);

    about.showModal();  // Space on the focused button
    EXPECT_TRUE(testing::hiddenSoon(&about));
    EXPECT_TRUE(answerer.allStepsTaken());
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
}

TEST_F(AboutWindowTest, IsCentredOnTheScreenOnlyTheFirstTime)
{
    const QRect screen = about.screen()->geometry();
    QPoint first, second;
    ModalAnswerer answerer({
        [&](QWidget*) {
            first = about.pos();
            // Moved off the centre before closing, so that centring again at the second showing
            // would be noticed.
            about.move(12, 34);
            ok()->click();
        },
        [&](QWidget*) {
            second = about.pos();
            ok()->click();
        },
    });
    about.showModal();
    about.showModal();
    // Integer division drops the half: on a screen of 1024 x 768 the corner is at (399, 280), from
    // 799 / 2 and 561 / 2.
    EXPECT_EQ(first, QPoint((screen.width() - 225) / 2, (screen.height() - 207) / 2));
    EXPECT_EQ(second, QPoint(12, 34));
}

TEST_F(AboutWindowTest, TheLogosWhiteShowsTheButtonFace)
{
    // A colour far from white and from common greys, so that white showing through cannot pass for
    // the button face.
    const QColor face(200, 30, 140);
    QPalette palette = about.palette();
    palette.setColor(QPalette::Button, face);
    about.setPalette(palette);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    Picture logo;
    logo.LoadFromBytes(*artwork::file("logo/LOGO.bmp"));
    const QImage window = about.grab().toImage();
    int white = 0;
    for (int y = 0; y < logo.Height(); ++y)
        for (int x = 0; x < logo.Width(); ++x) {
            const Rgb c = *logo.Pixels(x, y);
            const QRgb expected = c == kWhite ? face.rgb() : qRgb(c.r, c.g, c.b);
            // Adds 1 for each white pixel. The count proves below that the logo has white in it,
            // without which the replacement would go untested.
            white += c == kWhite;
            // (16, 8) is the corner of Image1, and the logo is drawn there unscaled, one window
            // pixel for one logo pixel.
            ASSERT_EQ(window.pixel(16 + x, 8 + y), expected) << x << ", " << y;
        }
    EXPECT_GT(white, 0);
}

TEST_F(AboutWindowTest, PointerMovementOverTheWindowAndItsControlsClearsThePreviewFlag)
{
    for (const char* name : {"Image1", "Label1", "Label2", "Label3", "BitBtn1", "TForm3"}) {
        SCOPED_TRACE(name);
        // findChild searches only below the window, so the window's own name has to be matched
        // separately.
        QWidget* widget
            = about.objectName() == QLatin1String(name) ? &about : about.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr);
        // Raised again for each widget, so that each one has to clear it by itself.
        state.PreviewClearFlag = true;
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Sent straight to the widget, without a real pointer or mouse tracking. Delivery is
        // synchronous, so the flag can be read at once.
        QCoreApplication::sendEvent(widget, &move);
        EXPECT_FALSE(state.PreviewClearFlag);
    }
}

}  // namespace
}  // namespace torvanel
