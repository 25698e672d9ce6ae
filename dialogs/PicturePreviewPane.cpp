#include "PicturePreviewPane.h"

#include "EditorError.h"
#include "Picture.h"
#include "PictureImage.h"
#include "PixelArt.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace torvanel {

namespace {

constexpr QSize kPictureArea{128, 128};

}  // namespace

PicturePreviewPane::PicturePreviewPane(QWidget* parent)
    : QFrame(parent), caption_(new QLabel(this)), picture_(new PixelArtLabel(this))
{
    setObjectName(QStringLiteral("PicturePreview"));
    setFrameShape(QFrame::StyledPanel);
    caption_->setObjectName(QStringLiteral("PreviewCaption"));
    caption_->setAlignment(Qt::AlignCenter);
    picture_->setObjectName(QStringLiteral("PreviewPicture"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFixedSize(kPictureArea);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(picture_);
    layout->addStretch();
    showFile({});
}

void PicturePreviewPane::showFile(const QString& path)
{
    Picture picture;
    try {
        picture.LoadFromFile(path.toStdString());
    } catch (const EditorError&) {
        // No file yet, one that is no picture, or no regular file (which is
        // never opened, so a named pipe cannot hold the dialog): no preview.
    }
    if (picture.Width() == 0 || picture.Height() == 0) {
        caption_->setText(QStringLiteral("Keine Vorschau"));
        picture_->clear();
        return;
    }
    caption_->setText(QStringLiteral("%1 x %2").arg(picture.Width()).arg(picture.Height()));
    QImage image = pictureImage(picture);
    // Small pictures keep their pixels; only larger ones are shrunk to fit.
    if (image.width() > kPictureArea.width() || image.height() > kPictureArea.height())
        image = image.scaled(kPictureArea, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture_->setPixmap(QPixmap::fromImage(image));
}

}  // namespace torvanel
