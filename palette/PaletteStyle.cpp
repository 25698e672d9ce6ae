#include "PaletteStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace torvanel {

namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;
constexpr int kTabCaptionSpace = 6;
// A page control of 249 x 466 holds pages of 241 x 438.
constexpr int kPageSideInset = 4;
constexpr int kPageHeightAllowance = 28;

}  // namespace

PaletteStyle::PaletteStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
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
    const QRect base = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_TabWidgetTabContents)
        return base;
    // The page starts where the style puts it, below the strip; a strip so
    // tall that the page would reach the control's foot shortens the page.
    const QRect control = option->rect;
    const int height = std::min(control.height() - kPageHeightAllowance, control.bottom() - base.top());
    return {control.left() + kPageSideInset, base.top(), control.width() - 2 * kPageSideInset, std::max(height, 0)};
}

int PaletteStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return kTabCaptionSpace;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace torvanel
