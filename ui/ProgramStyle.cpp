#include "ProgramStyle.h"

#include "DeferredIcon.h"

#include <QApplication>
#include <QPointer>

namespace torvanel {

ProgramStyle::ProgramStyle(QStyle* desktop) : QProxyStyle(desktop) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Neither the option nor the widget may outlive this call; the style
    // draws these icons the same without them.
    return deferredIcon([desktop = QPointer<QStyle>(baseStyle()), icon] {
        return desktop ? desktop->standardIcon(icon, nullptr, nullptr) : QIcon();
    });
}

void useProgramStyle()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

QString desktopStyleName()
{
    const auto* program = qobject_cast<const ProgramStyle*>(QApplication::style());
    return (program ? program->baseStyle() : QApplication::style())->name();
}

}  // namespace torvanel
