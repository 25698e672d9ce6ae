#pragma once

// The palette in a window of its own, as the frame holds it: docked at the
// left at its start size, in the frame's font.

#include "EditorState.h"
#include "PiecePalette.h"
#include "ProgramFont.h"

#include <QWidget>

namespace torvanel::testing {

struct PaletteHost {
    EditorState state;
    QWidget window;
    PiecePalette* palette;

    PaletteHost()
    {
        state.start();
        palette = new PiecePalette(state, &window);
        // Set after the palette is built, so that its pages and groups must
        // follow the frame's font.
        window.setFont(programFont());
        palette->setGeometry(0, 0, 249, 466);
        window.resize(249 + 60, 466);
    }

    template <typename Widget = QWidget> Widget* find(const char* objectName) const
    {
        return palette->findChild<Widget*>(QString::fromLatin1(objectName));
    }
};

}  // namespace torvanel::testing
