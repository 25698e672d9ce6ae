#include "PalettePicture.h"

#include "ArrowKeyGroup.h"
#include "PictureImage.h"
#include "StretchedImage.h"
#include "Thumbnails.h"

#include <QPainter>

namespace torvanel {

namespace {

QPixmap shownPicture(const PicturePlace& place, std::string_view pictureName)
{
    const QImage thumbnail = pictureImage(LoadThumbnail(pictureName), SeeThrough::PictureKey);
    return QPixmap::fromImage(place.stretched ? stretchedImage(thumbnail, QSize(place.width, place.height))
                                              : thumbnail);
}

}  // namespace

PalettePicture::PalettePicture(QWidget* group, const PicturePlace& place, std::string_view pictureName)
    : QAbstractButton(group), picture_(shownPicture(place, pictureName))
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
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace torvanel
