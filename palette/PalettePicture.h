#pragma once

#include "PicturePlace.h"

#include <QAbstractButton>
#include <QPixmap>

#include <string>
#include <string_view>

namespace torvanel {

// A picture in a palette group that the user clicks to choose something.
// It never takes the keyboard focus and has no pressed look; the pointer
// over it is the hand.
class PalettePicture : public QAbstractButton {
public:
    // Shows the palette thumbnail of `pictureName` (see-through parts show
    // the group's white) at `place` inside `group`.
    PalettePicture(QWidget* group, const PicturePlace& place, std::string_view pictureName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool stretched_;
    QSize box_;
    std::string pictureName_;
    QPixmap picture_;
};

}  // namespace torvanel
