// Renders the About window, the overlay window and the picture file dialog to
// PNG files, to look at:
//   dialog_screenshots DIRECTORY
// writes DIRECTORY/about.png, overlay-start.png, overlay-picture.png and
// file-dialog.png.

#include "AboutWindow.h"
#include "ArtworkCatalogue.h"
#include "GermanTexts.h"
#include "OverlayWindow.h"
#include "PictureFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// Always picks the same file.
class FixedChooser : public torvanel::FileNameChooser {
public:
    // Stands in for the file dialog, so that a click on the load button finishes without a modal
    // window waiting for an answer.
    explicit FixedChooser(QString path) : path_(std::move(path)) {}
    QString choose(QWidget*) override { return path_; }

private:
    QString path_;
};

// Paints the widget into a pixmap and writes it in the format named by the suffix. The path goes
// to standard output on success and into an error message on failure.
bool save(QWidget& widget, const QDir& directory, const char* name)
{
    const QString path = directory.filePath(QString::fromLatin1(name));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Comes before the argument count is checked, because QApplication removes the options it
    // knows itself from argc and argv.
    QApplication app(argc, argv);
    torvanel::installGermanTexts(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_screenshots DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // Creates the directory with any missing parents, and also succeeds when it is already there.
    if (!directory.mkpath(QStringLiteral(".")))
        return 1;

    // A user's picture: the goblin, whose see-through blue the preview shows.
    const QString picture = directory.filePath(QStringLiteral("overlay-sample.bmp"));
    QFile file(picture);
    const auto goblin = torvanel::artwork::picture("GOBLIN");
    if (!goblin || !file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(goblin->data()), static_cast<qint64>(goblin->size())) < 0)
        return 1;
    // Closing flushes the buffered bytes to disk before the overlay window and the file dialog
    // read the picture by its path.
    file.close();

    // Not shown itself: it only serves as parent and gives the other windows a place to be centred
    // on.
    QWidget frame;
    frame.setGeometry(0, 0, 789, 526);
    torvanel::EditorState state;
    state.start();

    torvanel::AboutWindow about(&frame, state);
    about.show();
    torvanel::OverlayWindow overlay(&frame, state, std::make_unique<FixedChooser>(picture));
    overlay.showFromMenu();
    bool ok = save(about, directory, "about.png") && save(overlay, directory, "overlay-start.png");
    // The click is handled before this returns, so the picture is in the preview when the next
    // line saves it.
    overlay.findChild<QToolButton*>(QStringLiteral("ToolButton1"))->click();
    ok = ok && save(overlay, directory, "overlay-picture.png");

    // The real dialog, with the sample file highlighted in its preview.
    torvanel::PictureFileDialog dialog(torvanel::FileDialogKind::Open, QStringLiteral("Overlay|*.bmp"));
    // Set up before choose, which blocks in an event loop of its own; the timer fires inside that
    // loop.
    QTimer::singleShot(500, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* fileDialog = qobject_cast<QFileDialog*>(modal)) {
            fileDialog->selectFile(picture);
            // Emitted by hand so that whatever listens for the highlighted file hears of it even
            // if selectFile sends no signal.
            emit fileDialog->currentChanged(picture);
        }
        // Another 300 ms let the preview be drawn. The modal pointer is copied because the outer
        // function has returned by then, while ok and directory live on in main. Closing the
        // dialog lets choose return.
        QTimer::singleShot(300, [&ok, modal, &directory] {
            ok = ok && save(*modal, directory, "file-dialog.png");
            modal->close();
        });
    });
    dialog.choose(&frame);
    return ok ? 0 : 1;
}
