#pragma once

#include <QFrame>

class QLabel;

namespace torvanel {

// The preview beside the file list of a picture file dialog: the highlighted
// file read as the editor reads it, with its size above. A file the editor
// cannot read shows "Keine Vorschau"; browsing never raises an error box.
class PicturePreviewPane : public QFrame {
public:
    explicit PicturePreviewPane(QWidget* parent = nullptr);

    void showFile(const QString& path);

private:
    QLabel* caption_;
    QLabel* picture_;
};

}  // namespace torvanel
