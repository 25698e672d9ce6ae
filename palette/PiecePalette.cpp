#include "PiecePalette.h"

#include "FocusMark.h"
#include "PaletteEntryBuilder.h"
#include "PaletteGroups.h"
#include "PaletteStyle.h"
#include "PreviewFlag.h"
#include "RotationSelector.h"

#include <QGroupBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <map>
#include <string_view>

namespace torvanel {

namespace {

QGroupBox* addGroupBox(QVBoxLayout* page, const PaletteGroup& group, QStyle* style, EditorState& state)
{
    auto* box = new QGroupBox(QString::fromUtf8(group.caption), page->parentWidget());
    box->setStyle(style);
    // White whatever the desktop's scheme, and so its caption black: a dark
    // scheme's light text would vanish on it.
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(white);
    // Its own role: a parent's background role would otherwise pass down.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    setPreviewFlagOnPointerMovement(box, true, state);
    if (group.height == kFillsRestOfPage) {
        page->addWidget(box, 1);
    } else {
        box->setFixedHeight(group.height);
        page->addWidget(box);
    }
    return box;
}

}  // namespace

PiecePalette::PiecePalette(EditorState& state, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControl1"));
    setFixedWidth(249);
    auto* style = new PaletteStyle(this);
    // The page control lays out its pages by it; its children keep their own.
    setStyle(style);
    tabBar()->setStyle(style);
    // A click on a tab puts the keyboard focus on the strip, as Shift+Tab
    // does, so that Enter then presses "Okay" rather than the control that
    // had the focus before.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Should the captions still not fit (a larger font), they stay whole
    // and the strip scrolls.
    tabBar()->setElideMode(Qt::ElideNone);
    tabBar()->setUsesScrollButtons(true);
    // The tab strip is a control of its own; movement over it never reaches
    // the page control.
    setPreviewFlagOnPointerMovement(this, true, state);
    setPreviewFlagOnPointerMovement(tabBar(), true, state);

    std::map<std::string_view, QGroupBox*> groups;
    for (std::string_view tab : kPaletteTabs) {
        // The page itself is covered by its groups and watches no pointer
        // movement.
        auto* page = new QWidget(this);
        auto* stack = new QVBoxLayout(page);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        for (const PaletteGroup& group : kPaletteGroups)
            if (group.tab == tab)
                groups[group.caption] = addGroupBox(stack, group, style, state);
        addTab(page, QString::fromUtf8(tab));
    }

    new RotationSelector(groups.at("Auswahl"), groups.at("Drehen"), state, this);
    for (const PaletteEntry& entry : paletteEntries())
        addPaletteEntry(groups.at(entry.group), entry, state, this);
    setCurrentIndex(0);
    markFocusWithin(this);
}

}  // namespace torvanel
