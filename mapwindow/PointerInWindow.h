#pragma once

#include <QPointF>

class QMouseEvent;
class QWidget;

namespace torvanel {

// Starts keeping the position that the window system gives each pointer
// event in its top-level window; from then on `pointerPosition` reads it.
// Called by every widget that reads it, before its first event.
void keepPointerPositionsInWindows();

// The position of the pointer event `event` in `widget`, to the fraction of a
// unit a scaled screen gives it. The widget's own event does not carry it
// alike on every Qt: Qt 6.4 rounds it to whole units (scale 2: window x 55.5
// arrives as 56), Qt 6.8 keeps the fraction, but its position in the window
// may be the one of the entering that came before, taken from the rounded
// position on the screen. The window's own event holds it exactly on both.
// Where the last event the window got is not this one (another window, time
// or kind, or more than a unit away), the widget's own position is taken.
QPointF pointerPosition(const QWidget* widget, const QMouseEvent* event);

}  // namespace torvanel
