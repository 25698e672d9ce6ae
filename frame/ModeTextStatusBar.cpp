#include "ModeTextStatusBar.h"

namespace torvanel {

ModeTextStatusBar::ModeTextStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(19);
    // The frame keeps its size, so there is nothing to drag.
    setSizeGripEnabled(false);
}

}  // namespace torvanel
