/*
 * Builds the tool bar from the kToolButtons table, one child widget per entry at a fixed position.
 * A click runs the entry's action on the shared EditorState, wrapped in runReportingErrors. The
 * bar and each child also go through setPreviewFlagOnPointerMovement with the same state.
 */
#include "ToolBar1.h"

#include "EditorState.h"
#include "ErrorReporter.h"
#include "PreviewFlag.h"
#include "QtArtwork.h"

#include <QFrame>
#include <QToolButton>

#include <string>

namespace torvanel {

namespace {

void runToolAction(EditorState& state, const ToolButtonSpec& spec)
{
    switch (spec.action) {
    case ToolAction::Piece: state.SelectPiece(spec.artwork, PlacementMode::Stamp); break;
    case ToolAction::Correction: state.SelectCorrection(); break;
    case ToolAction::Fill: state.SelectFill(); break;
    }
}

}  // namespace

ToolBar1::ToolBar1(EditorState& state, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBar1"));
    setFixedHeight(kToolBarHeight);
    setPreviewFlagOnPointerMovement(this, true, state);
    for (const ToolButtonSpec& spec : kToolButtons) {
        QWidget* widget = nullptr;
        // A negative glyph marks a separator, whose entry needs no icon, hint or action.
        if (spec.glyph < 0) {
            auto* separator = new QFrame(this);
            separator->setFrameShape(QFrame::VLine);
            separator->setFrameShadow(QFrame::Sunken);
            separator->setGeometry(spec.left, kToolButtonTop, kToolSeparatorWidth, kToolButtonHeight);
            widget = separator;
        } else {
            auto* button = new QToolButton(this);
            button->setGeometry(spec.left, kToolButtonTop, kToolButtonWidth, kToolButtonHeight);
            button->setIcon(glyphIcon("tool" + std::to_string(spec.glyph)));
            button->setIconSize(QSize(32, 32));
            button->setAutoRaise(true);
            button->setToolTip(QString::fromUtf8(spec.hint));
            // Choosing a tool must not take the keyboard focus from the widget that has it.
            button->setFocusPolicy(Qt::NoFocus);
            // The handler keeps references to state and to the table entry itself, so both must
            // outlive the button.
            connect(button, &QToolButton::clicked, this,
                    [this, &state, &spec] { runReportingErrors(this, [&] { runToolAction(state, spec); }); });
            widget = button;
        }
        widget->setObjectName(QString::fromUtf8(spec.objectName));
        setPreviewFlagOnPointerMovement(widget, true, state);
    }
}

}  // namespace torvanel
