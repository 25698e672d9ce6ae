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
class TForm4 : public QWidget {
public:
    // Without a chooser the window asks through the picture file dialog.
    TForm4(QWidget* frame, EditorState& state, std::unique_ptr<FileNameChooser> chooser = nullptr);

    // "Laden und benutzen...": shows the window, or brings it to the front.
    void showFromMenu();

private:
    QAction* addToolButton(QToolBar* toolBar, const char* name, const char* glyph, const QString& hint,
                           void (TForm4::*click)());
    // "Bild laden...": the chosen file becomes the preview.
    void ToolButton1Click();
    // "Bild übernehmen": the file is read again, now, as the stamp.
    void ToolButton3Click();

    EditorState& state_;
    std::unique_ptr<FileNameChooser> OpenPictureDialog1_;
    Picture preview_;
    QString fileName_;
    QLabel* OwnImage_ = nullptr;
    QAction* takeOver_ = nullptr;
    bool placed_ = false;
};

}  // namespace torvanel
