#include "FocusMark.h"

#include "FocusVisible.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace torvanel {

namespace {

constexpr int kBand = 2;

// The relative luminance of a colour, as contrast is measured for the eye.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The scheme's highlight, unless it is too close to the background beside
// the control (a dark scheme's highlight on its dark window), where the
// text colour stands out instead. 3 to 1 is what a control's outline needs
// to be seen.
QColor markColour(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    return contrast(highlight, background) >= 3.0 ? highlight : palette.color(QPalette::WindowText);
}

// The band: above the focused control among its siblings, and never in the
// way of the pointer.
class FocusBand : public QWidget {
public:
    explicit FocusBand(QWidget* root) : QWidget(root), root_(root)
    {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now && root_->isAncestorOf(now) ? now : nullptr); });
        connect(&FocusVisible::watcher(), &FocusVisible::changed, this, &FocusBand::place);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillFrame(painter, rect(), kBand, markColour(palette()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == target_)
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
            case QEvent::ParentChange: place(); break;
            default: break;
            }
        return false;
    }

private:
    void follow(QWidget* target)
    {
        if (target_)
            target_->removeEventFilter(this);
        disconnect(tabChange_);
        target_ = target;
        if (target_)
            target_->installEventFilter(this);
        if (auto* tabs = qobject_cast<QTabBar*>(target_))
            tabChange_ = connect(tabs, &QTabBar::currentChanged, this, &FocusBand::place);
        place();
    }

    void place()
    {
        if (!target_ || !target_->isVisible() || !target_->parentWidget() || !FocusVisible::now()) {
            hide();
            return;
        }
        // A tab strip has the focus on its current tab, and lies along its
        // parent's edge where a band outside it would be cut off: the band
        // goes round that tab, inside the strip.
        auto* tabs = qobject_cast<QTabBar*>(target_.data());
        QWidget* host = tabs ? tabs : target_->parentWidget();
        if (parentWidget() != host)
            setParent(host);
        setGeometry(tabs ? tabs->tabRect(tabs->currentIndex())
                         : target_->geometry().adjusted(-kBand, -kBand, kBand, kBand));
        raise();
        show();
        update();
    }

    QWidget* root_;
    QPointer<QWidget> target_;
    QMetaObject::Connection tabChange_;
};

}  // namespace

void markFocusWithin(QWidget* root) { new FocusBand(root); }

void fillFrame(QPainter& painter, const QRect& outer, int thickness, const QColor& colour)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), thickness), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - thickness + 1, outer.width(), thickness), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), thickness, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - thickness + 1, outer.top(), thickness, outer.height()), colour);
}

}  // namespace torvanel
