#pragma once

#include "EditorState.h"

#include <QStatusBar>

namespace torvanel {

// The frame's status bar `StatusBar1`. It keeps the mode text, which the map
// windows read to choose their cursor, but never draws it: the bar always
// looks empty.
class ModeTextStatusBar : public QStatusBar, public ModeTextSlot {
public:
    explicit ModeTextStatusBar(QWidget* parent);

    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace torvanel
