#pragma once

#include "PicturePlace.h"

#include <QAbstractButton>
#include <QPixmap>

#include <string>
#include <string_view>

namespace torvanel {

// A picture in a palette group that the user clicks to choose something.
// It has no pressed look and the pointer over it is the hand. The keyboard
// reaches it through its group, where Space or Enter clicks it; a mouse click
// leaves the focus where it was.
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
