#pragma once

#include "EditorState.h"
#include "FileNameChooser.h"
#include "Picture.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QToolBar;

namespace torvanel {

// "Eigenes Overlay": the user previews a bitmap file of their own and takes
// it over as the stamp. Lives for the whole run; closing it only hides it,
// and the preview, the file name and the take-over button's state stay.
class OverlayWindow : public QWidget {
public:
    // Without a chooser the window asks through the picture file dialog.
    OverlayWindow(QWidget* frame, EditorState& state, std::unique_ptr<FileNameChooser> chooser = nullptr);

    // "Laden und benutzen...": shows the window, or brings it to the front.
    void showFromMenu();

protected:
    // Watches the frame: the window goes and comes back with it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape does what the close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* addToolButton(QToolBar* toolBar, const char* name, const char* glyph, const QString& hint,
                           void (OverlayWindow::*click)());
    // "Bild laden...": the chosen file becomes the preview.
    void loadPicture();
    // "Bild übernehmen": the file is read again, now, as the stamp.
    void takeOverPicture();

    EditorState& state_;
    std::unique_ptr<FileNameChooser> openDialog_;
    Picture preview_;
    QString fileName_;
    QLabel* ownImage_ = nullptr;
    QAction* takeOver_ = nullptr;
    bool placed_ = false;
    // Minimised because the frame was, so back when the frame is.
    bool minimisedWithFrame_ = false;
};

}  // namespace torvanel
