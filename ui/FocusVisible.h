#pragma once

#include <QObject>

namespace torvanel {

// Whether the focus should be seen: true once the keyboard was used or moved
// the focus (Tab, a shortcut, any key but a modifier alone), false again at
// the next press of a mouse button or touch, as a browser's focus-visible
// rule has it. So a focus mark never shows at start-up, where the focus
// lands by itself, nor after a click, where the pointer shows the place.
class FocusVisible : public QObject {
    Q_OBJECT
public:
    // The program's one watcher, made on first use.
    static FocusVisible& watcher();
    static bool now() { return watcher().keyboard_; }

signals:
    void changed(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusVisible(QObject* parent);
    void set(bool keyboard);

    bool keyboard_ = false;
};

}  // namespace torvanel
