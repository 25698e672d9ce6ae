#include "PalettePicture.h"

#include "ArrowKeyGroup.h"
#include "PictureImage.h"
#include "StretchedImage.h"
#include "Thumbnails.h"

#include <QPainter>

namespace torvanel {

namespace {

QPixmap shownPicture(bool stretched, QSize box, std::string_view pictureName)
{
    const QImage thumbnail = pictureImage(LoadThumbnail(pictureName), SeeThrough::PictureKey);
    return QPixmap::fromImage(stretched ? stretchedImage(thumbnail, box) : thumbnail);
}

}  // namespace

PalettePicture::PalettePicture(QWidget* group, const PicturePlace& place, std::string_view pictureName)
    : QAbstractButton(group), stretched_(place.stretched), box_(place.width, place.height), pictureName_(pictureName)
{
    setObjectName(QString::fromUtf8(place.objectName));
    setGeometry(place.x, place.y, place.width, place.height);
    setCursor(Qt::PointingHandCursor);
    if (!place.hint.empty())
        setToolTip(QString::fromUtf8(place.hint));
    // Screen readers say the name and then the hint; the piece's name stands
    // in for a hint it lacks.
    setAccessibleName(QString::fromUtf8(place.name));
    setAccessibleDescription(QString::fromUtf8(place.hint.empty() ? place.name : place.hint));
    // The pictures of a group are one stop of the Tab key, and the arrow
    // keys move between them.
    ArrowKeyGroup::in(group).add(this);
}

void PalettePicture::paintEvent(QPaintEvent*)
{
    // Decoded when first drawn: the pages not shown at start cost nothing.
    if (picture_.isNull())
        picture_ = shownPicture(stretched_, box_, pictureName_);
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace torvanel
