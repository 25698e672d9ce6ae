#include "PiecePalette.h"

#include "AccessibleRole.h"
#include "FocusMark.h"
#include "PaletteEntryBuilder.h"
#include "PaletteGroups.h"
#include "PaletteStyle.h"
#include "PreviewFlag.h"
#include "RotationSelector.h"
#include "TabStripAccessible.h"

#include <QGroupBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <string_view>
#include <utility>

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

// A tab page, covered by its groups; it watches no pointer movement itself.
// Its groups may be made when it is first shown.
class PalettePage : public QWidget {
public:
    explicit PalettePage(QWidget* parent) : QWidget(parent), stack_(new QVBoxLayout(this))
    {
        stack_->setContentsMargins(0, 0, 0, 0);
        stack_->setSpacing(0);
    }

    QVBoxLayout* stack() const { return stack_; }
    void fillWhenShown(std::function<void()> fill) { fill_ = std::move(fill); }

    // Filled before it shows, so its groups show with it, in one pass.
    void setVisible(bool visible) override
    {
        if (visible && fill_)
            std::exchange(fill_, {})();
        QWidget::setVisible(visible);
    }

private:
    QVBoxLayout* stack_;
    std::function<void()> fill_;
};

std::map<std::string_view, QGroupBox*> addGroupBoxes(PalettePage* page, std::string_view tab, QStyle* style,
                                                     EditorState& state)
{
    std::map<std::string_view, QGroupBox*> groups;
    for (const PaletteGroup& group : kPaletteGroups)
        if (group.tab == tab)
            groups[group.caption] = addGroupBox(page->stack(), group, style, state);
    return groups;
}

void fillFirstPage(PalettePage* page, QStyle* style, EditorState& state, QWidget* palette)
{
    const auto groups = addGroupBoxes(page, kPaletteTabs.front(), style, state);
    new RotationSelector(groups.at("Auswahl"), groups.at("Drehen"), state, palette);
}

void fillPage(PalettePage* page, std::string_view tab, QStyle* style, EditorState& state, QWidget* palette)
{
    const auto groups = addGroupBoxes(page, tab, style, state);
    for (const PaletteEntry& entry : paletteEntries())
        if (const auto group = groups.find(entry.group); group != groups.end())
            addPaletteEntry(group->second, entry, state, palette);
}

}  // namespace

PiecePalette::PiecePalette(EditorState& state, QWidget* parent) : QTabWidget(parent)
{
    tellTabsToScreenReaders(tabBar());
    // The pages and their tab strip, which has the focus for them.
    setAccessibleRole(this, QAccessible::Pane);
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

    for (std::string_view tab : kPaletteTabs) {
        auto* page = new PalettePage(this);
        // The first page is built now; the others, whose groups would only
        // cost the start, when they are first shown.
        if (tab == kPaletteTabs.front())
            fillFirstPage(page, style, state, this);
        else
            page->fillWhenShown([this, page, tab, style, &state] { fillPage(page, tab, style, state, this); });
        addTab(page, QString::fromUtf8(tab));
    }
    setCurrentIndex(0);
    markFocusWithin(this);
}

}  // namespace torvanel
