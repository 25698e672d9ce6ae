#pragma once

#include "Picture.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace torvanel {

// The map layer (`MDIImage`): shows the map picture at one picture pixel per
// screen pixel and takes its size. Pointer movement over it does nothing;
// presses with any button are passed on. Releases are taken and end here:
// passed up, they would reach the map window, which repaints its title.
class MapLayer : public QWidget {
    Q_OBJECT
public:
    explicit MapLayer(QWidget* parent);

    // Follow the map document: `showPicture` when the picture took other
    // content, so the layer shows all of it and takes its size (unless the
    // picture is empty); `showChange` when its pixels changed in place within
    // `changed`, so only that part is drawn again.
    void showPicture(const Picture& picture);
    void showChange(const Picture& picture, QRect changed);

signals:
    void pressed(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The document's picture, which tells the layer before anything else can
    // paint when it takes other content.
    const Picture* picture_ = nullptr;
    // For the formats Qt shows as they are, the picture's content as the
    // screen takes it, reading the picture's own bytes and held by no share
    // (a share would make the map copy its whole picture at the next edit).
    // Null for the other formats: they are converted where they are painted,
    // so a large picture costs a screen's worth beside its own pixels.
    QImage image_;
};

// The preview layer (`Image1`): 880 x 656, lying over the map and see-through
// wherever it shows no stamp. It holds at most one stamp picture at a point.
// It takes its releases, as the map layer does.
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
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;  // only the part of the stamp that lies on the layer
    QPoint at_;
};

}  // namespace torvanel
