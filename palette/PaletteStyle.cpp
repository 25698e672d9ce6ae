#include "PaletteStyle.h"

#include "ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>

#include <algorithm>

namespace torvanel {

namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;
constexpr int kTabCaptionSpace = 6;
// The strip keeps its height whatever the style or font would make of it,
// so that a page control of 249 x 466 always holds pages of 241 x 438.
constexpr int kTabHeight = 25;
constexpr int kPageSideInset = 4;
constexpr int kPageHeightAllowance = 28;

}  // namespace

PaletteStyle::PaletteStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(desktopStyleName()))
{
    setParent(owner);
}

void PaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    painter->save();
    painter->setPen(box->palette.color(QPalette::Mid));
    painter->drawRect(box->rect.adjusted(0, caption.center().y(), -1, -1));
    painter->fillRect(caption, box->palette.window());
    drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette, box->state & State_Enabled,
                 box->text, QPalette::WindowText);
    painter->restore();
}

void PaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element != CE_TabBarTab || !tab) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The tab as the style draws it, and its caption centred in the whole
    // tab: a style would keep its own room beside the caption, which may be
    // more than this strip gives (a style that is itself a proxy, such as a
    // platform theme's, never asks this one), and cut the caption.
    QProxyStyle::drawControl(CE_TabBarTabShape, tab, painter, widget);
    QRect caption = tab->rect;
    if (!(tab->state & State_Selected))
        caption.translate(pixelMetric(PM_TabBarTabShiftHorizontal, tab, widget),
                          pixelMetric(PM_TabBarTabShiftVertical, tab, widget));
    drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, tab->palette, tab->state & State_Enabled,
                 tab->text, QPalette::WindowText);
    if (tab->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*tab);
        const int inset = 1 + pixelMetric(PM_DefaultFrameWidth, tab, widget);
        focus.rect = tab->rect.adjusted(inset, inset, -inset, -inset);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

QRect PaletteStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                   const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const int captionHeight = box->fontMetrics.height();
    switch (subControl) {
    case SC_GroupBoxLabel:
        return {kCaptionLeft, 0, box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionPadding, captionHeight};
    case SC_GroupBoxContents: return box->rect.adjusted(1, captionHeight, -1, -1);
    default: return box->rect;
    }
}

QRect PaletteStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element != SE_TabWidgetTabContents)
        return QProxyStyle::subElementRect(element, option, widget);
    // The page starts right below the strip, whatever the frame around it.
    const QRect control = option->rect;
    return {control.left() + kPageSideInset, control.top() + kTabHeight, control.width() - 2 * kPageSideInset,
            std::max(control.height() - kPageHeightAllowance, 0)};
}

QSize PaletteStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                     const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    return type == CT_TabBarTab ? QSize(size.width(), kTabHeight) : size;
}

int PaletteStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return kTabCaptionSpace;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace torvanel
