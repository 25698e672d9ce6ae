#pragma once

// Lets GoogleTest print Qt geometry and placement modes readably in its
// failure messages, where it would otherwise dump their bytes.

#include "BoardGeometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>

inline void PrintTo(QPoint p, std::ostream* out) { *out << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(QSize s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace torvanel {

inline void PrintTo(PlacementMode mode, std::ostream* out)
{
    switch (mode) {
    case PlacementMode::Stamp: *out << "Stamp"; return;
    case PlacementMode::Correction: *out << "Correction"; return;
    case PlacementMode::LeftEdge: *out << "LeftEdge"; return;
    case PlacementMode::TopEdge: *out << "TopEdge"; return;
    case PlacementMode::LeftOverhang: *out << "LeftOverhang"; return;
    case PlacementMode::TopOverhang: *out << "TopOverhang"; return;
    case PlacementMode::Fill: *out << "Fill"; return;
    }
    *out << "PlacementMode " << static_cast<int>(mode);
}

}  // namespace torvanel
