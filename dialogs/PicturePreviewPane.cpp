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
// The most pixels the preview converts of a picture before shrinking it: 64
// MiB of colours. A larger picture is sampled first, every so many pixels of
// every so many rows, down to at most that; a whole conversion of the largest
// picture a file can hold would take many GiB for a 128-pixel preview.
constexpr qint64 kMostConvertedPixels = qint64{4096} * 4096;

// The least step whose samples stay within kMostConvertedPixels.
int samplingStep(qint64 width, qint64 height)
{
    int step = 1;
    while (((width + step - 1) / step) * ((height + step - 1) / step) > kMostConvertedPixels)
        ++step;
    return step;
}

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
    const int step = samplingStep(picture.Width(), picture.Height());
    QImage image = step == 1 ? pictureImage(picture) : sampledPictureImage(picture, step);
    // Small pictures keep their pixels; only larger ones are shrunk to fit.
    if (image.width() > kPictureArea.width() || image.height() > kPictureArea.height())
        image = image.scaled(kPictureArea, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture_->setPixmap(QPixmap::fromImage(image));
}

}  // namespace torvanel
