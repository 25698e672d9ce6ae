#pragma once

#include "Picture.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

namespace torvanel {

// The map layer (`MDIImage`): shows the map picture at one picture pixel per
// screen pixel and takes its size. Pointer movement over it does nothing;
// presses with any button are passed on.
class MapLayer : public QWidget {
    Q_OBJECT
public:
    explicit MapLayer(QWidget* parent);

    // Shows the picture as it is now, after a change within `changed`. Called
    // after every change of the map. When the picture still has the content
    // shown, only the changed part is drawn again; otherwise all of it, and
    // the layer takes the picture's size unless the picture is empty.
    void setPicture(const Picture& picture, QRect changed);

signals:
    void pressed(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The content shown, watched rather than held: a share would make the
    // map copy its whole picture at the next edit. Once it is gone the
    // layer shows nothing until it is given the picture again.
    std::weak_ptr<const Bitmap> shown_;
    QImage image_;
};

// The preview layer (`Image1`): 880 x 656, lying over the map and see-through
// wherever it shows no stamp. It holds at most one stamp picture at a point.
class PreviewLayer : public QWidget {
    Q_OBJECT
public:
    explicit PreviewLayer(QWidget* parent);

    // `ClearPreview`: the layer drops its picture and shows nothing.
    void ClearPreview();
    // Shows the stamp with its top-left pixel at `at`, its key blue and its
    // white see-through, clipped to the layer.
    void showStamp(const Picture& stamp, QPoint at);

    bool isEmpty() const { return image_.isNull(); }
    QPoint stampPosition() const { return at_; }
    const QImage& shownImage() const { return image_; }

signals:
    void pressed(QPoint point);
    void moved(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;  // only the part of the stamp that lies on the layer
    QPoint at_;
};

}  // namespace torvanel
