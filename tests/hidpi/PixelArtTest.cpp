// The program's pixel art on a scaled screen: the tool-bar glyphs, the
// rotation selector's preview and its "Okay", the About window's logo and
// "OK", the overlay window's glyphs and picture, and the file dialog's
// preview of a small picture are scaled by whole pixels like the map, never
// smoothed.

#include "AboutWindow.h"
#include "ArtworkCatalogue.h"
#include "FrameFixture.h"
#include "OverlayWindow.h"
#include "PicturePreviewPane.h"
#include "PixelArtCheck.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace torvanel::testing {
namespace {

using PixelArt = FrameFixture;

TEST_F(PixelArt, ToolBarGlyphs)
{
    const auto buttons = frame->findChild<QWidget*>(QStringLiteral("ToolBar1"))->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 10);
    for (QToolButton* button : buttons)
        EXPECT_TRUE(buttonShowsItsGlyphCrisp(button));
}

TEST_F(PixelArt, RotationPreviewAndItsOkay)
{
    auto* preview = frame->findChild<QLabel*>(QStringLiteral("Image9"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(labelShowsItsPictureCrisp(preview));
    EXPECT_TRUE(buttonShowsItsGlyphCrisp(preview->parentWidget()->findChild<QPushButton*>(QStringLiteral("BitBtn1"))));
}

TEST_F(PixelArt, AboutLogoAndOk)
{
    AboutWindow about(frame.get(), state);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(labelShowsItsPictureCrisp(about.findChild<QLabel*>(QStringLiteral("Image1"))));
    EXPECT_TRUE(buttonShowsItsGlyphCrisp(about.findChild<QPushButton*>(QStringLiteral("BitBtn1"))));
}

// The goblin's own picture as a file of the user's.
QString goblinFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("goblin.bmp"));
    const auto bytes = artwork::file("pictures/GOBLIN.bmp");
    QFile file(path);
    if (bytes && file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
    return path;
}

// Answers "Bild laden..." with one file.
class OneFile : public FileNameChooser {
public:
    explicit OneFile(QString path) : path_(std::move(path)) {}
    QString choose(QWidget*) override { return path_; }

private:
    QString path_;
};

TEST_F(PixelArt, OverlayGlyphsAndPicture)
{
    QTemporaryDir dir;
    const QString path = goblinFile(dir);

    OverlayWindow overlay(frame.get(), state, std::make_unique<OneFile>(path));
    overlay.showFromMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    auto* load = overlay.findChild<QToolButton*>(QStringLiteral("ToolButton1"));
    auto* takeOver = overlay.findChild<QToolButton*>(QStringLiteral("ToolButton3"));
    ASSERT_FALSE(takeOver->isEnabled());
    EXPECT_TRUE(buttonShowsItsGlyphCrisp(takeOver)) << "greyed";
    load->click();
    ASSERT_TRUE(takeOver->isEnabled());
    for (QToolButton* button : {load, takeOver})
        EXPECT_TRUE(buttonShowsItsGlyphCrisp(button));
    EXPECT_TRUE(labelShowsItsPictureCrisp(overlay.findChild<QLabel*>(QStringLiteral("OwnImage"))));
}

TEST_F(PixelArt, FileDialogPreviewOfASmallPicture)
{
    QTemporaryDir dir;
    const QString path = goblinFile(dir);

    PicturePreviewPane pane;
    pane.showFile(path);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_TRUE(labelShowsItsPictureCrisp(pane.findChild<QLabel*>(QStringLiteral("PreviewPicture"))));
}

}  // namespace
}  // namespace torvanel::testing
