#include "MainToolBar.h"

#include "AccessibleRole.h"
#include "ArrowKeyGroup.h"
#include "ChosenName.h"
#include "EditorState.h"
#include "ErrorReporter.h"
#include "FocusMark.h"
#include "PreviewFlag.h"
#include "QtArtwork.h"

#include <QFrame>
#include <QToolButton>

#include <string>

namespace torvanel {

namespace {

void runToolAction(EditorState& state, const ToolButtonRow& row)
{
    switch (row.action) {
    case ToolAction::Piece:
        state.SelectPiece(row.artwork, PlacementMode::Stamp);
        setChosenName(row.hint);
        break;
    case ToolAction::Correction: state.SelectCorrection(); break;
    case ToolAction::Fill: state.SelectFill(); break;
    }
}

}  // namespace

MainToolBar::MainToolBar(EditorState& state, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBar1"));
    setFixedHeight(kToolBarHeight);
    setAccessibleRole(this, QAccessible::ToolBar);
    setPreviewFlagOnPointerMovement(this, true, state);
    for (const ToolButtonRow& row : kToolButtons) {
        QWidget* widget = nullptr;
        if (row.glyph < 0) {
            auto* separator = new QFrame(this);
            separator->setFrameShape(QFrame::VLine);
            separator->setFrameShadow(QFrame::Sunken);
            separator->setGeometry(row.left, kToolButtonTop, kToolSeparatorWidth, kToolButtonHeight);
            setAccessibleRole(separator, QAccessible::Separator);
            widget = separator;
        } else {
            auto* button = new QToolButton(this);
            button->setGeometry(row.left, kToolButtonTop, kToolButtonWidth, kToolButtonHeight);
            button->setIcon(glyphIcon("tool" + std::to_string(row.glyph)));
            button->setIconSize(QSize(32, 32));
            button->setAutoRaise(true);
            button->setToolTip(QString::fromUtf8(row.hint));
            // No caption: the hint is what a screen reader says.
            button->setAccessibleName(button->toolTip());
            button->setAccessibleDescription(button->toolTip());
            ArrowKeyGroup::in(this).add(button);
            connect(button, &QToolButton::clicked, this,
                    [this, &state, &row] { runReportingErrors(this, [&] { runToolAction(state, row); }); });
            widget = button;
        }
        widget->setObjectName(QString::fromUtf8(row.objectName));
        setPreviewFlagOnPointerMovement(widget, true, state);
    }
    markFocusWithin(this);
}

}  // namespace torvanel
